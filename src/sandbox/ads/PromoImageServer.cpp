#include "sandbox/ads/PromoImageServer.h"

#include <filesystem>

#include "engine/render/Picture.h"
#include "sandbox/Sandbox.h"

namespace brixo {

PromoImageServer::PromoImageServer(Sandbox& sandbox) {
  sandbox.web().serve("promo.sandbox.test", [](const HttpRequest&, const Url& url) {
    const Picture picture = Picture::find("Promo/" + std::filesystem::path(url.path).stem().string());
    return picture ? HttpResponse{200, picture.encodePng()} : HttpResponse{404, "no such picture"};
  });
}

} // namespace brixo
