/*
 * Answers web requests to one host with pictures from one folder, encoded as PNG.
 */
#include "sandbox/ads/PromoImageServer.h"

#include <filesystem>

#include "engine/render/Picture.h"
#include "sandbox/Sandbox.h"

namespace brixo {

void PromoImageServer::servePictures(Sandbox& sandbox, std::string host, std::string folder) {
  sandbox.web().serve(std::move(host), [folder = std::move(folder)](const HttpRequest&, const Url& url) {
    // Just the stem of the path counts: "/any/CrownIcon.png" with the folder "Promo/" looks up
    // "Promo/CrownIcon".
    const Picture picture = Picture::find(folder + std::filesystem::path(url.path).stem().string());
    return picture ? HttpResponse{200, picture.encodePng()} : HttpResponse{404, "no such picture"};
  });
}

} // namespace brixo
