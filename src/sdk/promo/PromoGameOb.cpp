/*
 * Turns entries of the promotion list into records and tells whether a record's icon file is
 * already in the download cache.
 */
#include "sdk/promo/PromoGameOb.h"

#include "base/Text.h"
#include "sdk/core/DownloadCache.h"
#include "sdk/core/FileHandler.h"

namespace brixo {

PromoGameOb PromoGameOb::getGameObFromData(const JsonValue& game) {
  PromoGameOb promoted;
  promoted.pkg = game["pkg"].asText();
  promoted.name = game["name"].asText();
  promoted.appid = game["appid"].asText();
  promoted.setImg(game["icon"].asText());
  promoted.link = game["link"].asText();
  promoted.des = game["des"].asText();
  // The slot pictures are optional and stay empty when their keys are absent, unlike the texts
  // above, which are read unconditionally.
  if (game.has("ad_h")) promoted.imgH = game["ad_h"].asText();
  if (game.has("ad_v")) promoted.imgV = game["ad_v"].asText();
  return promoted;
}

std::vector<PromoGameOb> PromoGameOb::listFromData(const JsonValue& games) {
  std::vector<PromoGameOb> list;
  for (const JsonValue& game : games.elements()) list.push_back(getGameObFromData(game));
  return list;
}

// `icons` keeps the joined text, which is what gets stored again, and `listImgs` its pieces, so
// both must change together: "a,b" makes getImg(0) "a" and getImg(1) "b".
void PromoGameOb::setImg(std::string addresses) {
  icons = std::move(addresses);
  listImgs = text::split(icons, ",");
}

bool PromoGameOb::hasCachedIcon() const {
  return FileHandler::isExist(DownloadCache::pathOf(getImg(0), TypeData::Image));
}

} // namespace brixo
