#include "sdk/promo/NativePromotions.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/StoreLinks.h"

namespace brixo {
namespace {

constexpr std::string_view nextKey = "mem_game_will_ntpromo", clicksKey = "mem_game_ntpromo_click";

std::optional<std::vector<JsonValue>> storedGames() {
  const std::string stored = prefs().getText("cf_game_promo");
  const auto games = JsonValue::tryParse(stored).value_or(JsonValue()).find("games");
  if (stored.size() <= 10 || !games || !games->isArray()) return std::nullopt;
  return games->elements();
}

std::string packageOf(const JsonValue& game) { return PromoGameOb::getGameObFromData(game).pkg; }

/// The game whose turn it is, else the first that was not clicked, else the first of all.
std::optional<size_t> pick(const std::vector<JsonValue>& games, std::string_view imageKey) {
  const std::string next = prefs().getText(nextKey), clicks = prefs().getText(clicksKey);
  std::optional<size_t> firstFresh, firstClicked;
  for (size_t i = 0; i < games.size(); ++i) {
    if (!games[i].has(imageKey)) continue;
    const std::string pkg = packageOf(games[i]);
    const bool isClicked = text::contains(";" + clicks, ";" + pkg + ",");
    if (!isClicked && (next.size() < 5 || next == pkg)) return i;
    if (auto& first = isClicked ? firstClicked : firstFresh; !first) first = i;
  }
  if (firstFresh) return firstFresh;
  prefs().setText(clicksKey, "");
  prefs().setText(nextKey, "");
  return firstClicked;
}

} // namespace

NativePromotions& nativePromotions() {
  static NativePromotions promotions;
  return promotions;
}

std::optional<PromoGameOb> NativePromotions::getGame4Native(MyAdNativeOrient orient) {
  if (tMemPromo4Native < 0) tMemPromo4Native = SdkUtil::CurrentTimeMilis();
  if (gameNtPromoCurr && SdkUtil::CurrentTimeMilis() - tMemPromo4Native < 10000) return gameNtPromoCurr;
  const auto games = storedGames();
  if (!games) return gameNtPromoCurr;
  const auto index = pick(*games, orient == MyAdNativeOrient::Horizontal ? "ad_h" : "ad_v");
  if (!index) return gameNtPromoCurr = std::nullopt;
  prefs().setText(nextKey, packageOf((*games)[(*index + 1) % games->size()]));
  return gameNtPromoCurr = PromoGameOb::getGameObFromData((*games)[*index]);
}

std::optional<PromoGameOb> NativePromotions::nextPromo4Native() {
  gameNtPromoCurr.reset();
  return getGame4Native(MyAdNativeOrient::Horizontal);
}

void NativePromotions::onclickNativePromo(const PromoGameOb& game) {
  prefs().setText(clicksKey, fmt::format("{};{},{}", prefs().getText(clicksKey), game.pkg,
                                         GameHelperAndroid::CurrentTimeMilisReal()));
  FIRhelper::logEvent("click_promont");
  if (!gameNtPromoCurr || gameNtPromoCurr->name == game.name) nextPromo4Native();
  game.link.size() > 10 ? StoreLinks::gotoLink(game.link) : StoreLinks::gotoStore(game.pkg);
}

} // namespace brixo
