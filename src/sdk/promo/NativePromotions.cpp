/*
 * Picks the promoted game for native-ad slots and remembers whose turn is next under
 * `nextNativeKey`. `getGame4Native` returns the current game, or picks a new one and moves the
 * mark on; `nextPromo4Native` and a click on the current game force a new pick. Clicked games are
 * passed over until no unclicked one with a fitting picture is left.
 */
#include "sdk/promo/NativePromotions.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/promo/PromoList.h"
#include "sdk/promo/PromoReports.h"

namespace brixo {
namespace {

/// The game whose turn it is, else the first that was not clicked, else the first of all.
std::optional<size_t> pick(const PromoList::Games& games, MyAdNativeOrient orient) {
  const std::string mark = prefs().getText(PromoList::nextNativeKey);
  std::optional<size_t> firstFresh, firstClicked;
  for (size_t i = 0; i < games.size(); ++i) {
    if ((orient == MyAdNativeOrient::Horizontal ? games[i].imgH : games[i].imgV).empty()) continue;
    const bool isClicked = nativePromoClicks.has(games[i].pkg);
    if (!isClicked && PromoList::isTurnOf(games[i], mark)) return i;
    if (auto& first = isClicked ? firstClicked : firstFresh; !first) first = i;
  }
  if (firstFresh) return firstFresh;
  nativePromoClicks.clear();
  prefs().setText(PromoList::nextNativeKey, "");
  return firstClicked;
}

} // namespace

NativePromotions& nativePromotions() {
  static NativePromotions promotions;
  return promotions;
}

std::optional<PromoGameOb> NativePromotions::getGame4Native(MyAdNativeOrient orient) {
  // Set once and not restarted: a picked game is held during the first 10000 ms, after which a
  // call picks again.
  if (tMemPromo4Native < 0) tMemPromo4Native = SdkUtil::CurrentTimeMilis();
  if (gameNtPromoCurr && SdkUtil::CurrentTimeMilis() - tMemPromo4Native < 10000) return gameNtPromoCurr;
  const auto games = PromoList::load();
  if (!games) return gameNtPromoCurr;
  const auto index = pick(*games, orient);
  if (!index) return gameNtPromoCurr = std::nullopt;
  // With 3 games, index 2 gives (2 + 1) % 3 = 0, so the turn wraps round to the first. `pick`
  // finds nothing in an empty list, so the size is not 0 here.
  prefs().setText(PromoList::nextNativeKey, (*games)[(*index + 1) % games->size()].pkg);
  return gameNtPromoCurr = (*games)[*index];
}

std::optional<PromoGameOb> NativePromotions::nextPromo4Native() {
  gameNtPromoCurr.reset();
  return getGame4Native(MyAdNativeOrient::Horizontal);
}

void NativePromotions::onclickNativePromo(const PromoGameOb& game) {
  followPromoClick(game, nativePromoClicks, "click_promont", [&] {
    if (!gameNtPromoCurr || gameNtPromoCurr->name == game.name) nextPromo4Native();
  });
}

} // namespace brixo
