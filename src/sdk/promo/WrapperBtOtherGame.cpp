/*
 * Fills a promotion button each time it appears. showPromoGame hides it, settles `gameProCurr`
 * through pickFirst or pickAgainWhenDue, and asks for the cached icon; the button is shown from
 * the callback of that request.
 */
#include "sdk/promo/WrapperBtOtherGame.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/promo/Promotions.h"

namespace brixo {

REGISTER_COMPONENT(WrapperBtOtherGame);

void WrapperBtOtherGame::onStart() {
  isfirst = false;
  showPromoGame();
}

void WrapperBtOtherGame::onEnable() {
  // Waits for onStart, so that the first appearance does not run showPromoGame twice.
  if (!isfirst) showPromoGame();
}

void WrapperBtOtherGame::showPromoGame() {
  logLine("corvelkit: promo showPromoGame 0");
  // Hidden first, so that every early return below leaves the place empty.
  gameOther->node().hide();
  // The time stays 0 until keep has run, so pickFirst is tried at each appearance until there is a
  // game.
  timeShoPromogame <= 0 ? pickFirst() : pickAgainWhenDue();
  if (!gameProCurr) return;
  logLine("corvelkit: promo showPromoGame 2");
  if (!gameProCurr->hasCachedIcon()) return;
  readIcon(*gameProCurr, [this](const Picture& icon) { icon ? showGame(icon) : showSubstitute(); });
}

void WrapperBtOtherGame::pickFirst() {
  logLine("corvelkit: promo showPromoGame 10");
  const auto game = promotions().getGamePromo();
  if (!game) return;
  logLine("corvelkit: promo showPromoGame 100");
  keep(*game);
}

void WrapperBtOtherGame::pickAgainWhenDue() {
  logLine("corvelkit: promo showPromoGame 11");
  // In milliseconds: a game picked at 10000 stays until 100000. If no other is found then, the old
  // game and its time remain, and the next appearance asks again.
  if (GameHelperAndroid::CurrentTimeMilisReal() - timeShoPromogame < 90000) {
    return logLine("corvelkit: promo showPromoGame 1103");
  }
  logLine("corvelkit: promo showPromoGame 110");
  const auto game = promotions().nextGamePromo();
  if (!game) return logLine("corvelkit: promo showPromoGame 1101");
  logLine("corvelkit: promo showPromoGame 1100");
  keep(*game);
}

void WrapperBtOtherGame::keep(PromoGameOb game) {
  gameProCurr = std::move(game);
  timeShoPromogame = GameHelperAndroid::CurrentTimeMilisReal();
}

void WrapperBtOtherGame::readIcon(const PromoGameOb& game, std::function<void(Picture)> answer) {
  ImageLoader::Instance().loadTexttureFromCache(ImageLoader::url2nameData(game.getImg(0), TypeData::Image),
                                                PromoGameOb::iconSize, PromoGameOb::iconSize,
                                                guarded(this, std::move(answer)));
}

// For a game whose cached icon does not read.
void WrapperBtOtherGame::showSubstitute() {
  const auto other = Promotions::getGameHasIcon();
  // The current game is shown without a picture, and PromoGame::show then loads the icon itself.
  if (!other) return showGame({});
  readIcon(*other, [this, other](const Picture& icon) {
    // Replaced before showGame, which reads it. The time of the pick is left alone, so the
    // substitute does not get a new 90 seconds.
    gameProCurr = other;
    showGame(icon);
  });
}

void WrapperBtOtherGame::showGame(const Picture& icon) {
  gameOther->intitGame(*gameProCurr);
  gameOther->show(icon);
}

} // namespace brixo
