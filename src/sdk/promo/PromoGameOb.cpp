#include "sdk/promo/PromoGameOb.h"

#include "base/Text.h"

namespace brixo {

PromoGameOb PromoGameOb::getGameObFromData(const JsonValue& game) {
  const auto member = [&](std::string_view key) { return game.find(key).value_or(JsonValue()).toText(); };
  PromoGameOb promoted{.name = member("name"),
                       .pkg = member("pkg"),
                       .appid = member("appid"),
                       .imgH = member("ad_h"),
                       .imgV = member("ad_v"),
                       .link = member("link"),
                       .des = member("des")};
  promoted.setImg(member("icon"));
  return promoted;
}

void PromoGameOb::setImg(std::string addresses) {
  icons = std::move(addresses);
  listImgs = text::split(icons, ",");
}

} // namespace brixo
