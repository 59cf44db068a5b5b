/*
 * Runs the gold counter of the top bar and a set of coin copies, made in Initialize and reused by
 * each PlayFX.
 */
#include "game/common/TopUI.h"

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"

namespace brixo {

REGISTER_COMPONENT(TopUI);

void TopUI::Initialize() {
  counter.follow(goldText);
  for (auto& coin : coinObjs) coin = copyOf(coinObj, {.parent = node(), .shown = false});
}

void TopUI::PlayFX(const Node& startPos) {
  float delay = 0.5f;
  for (const auto& coin : coinObjs) {
    // Ends a flight still under way, which would pull the coin from its new start.
    tween::stopAll(coin);
    coin->show();
    coin->setPosition(startPos.position());
    tween::move(coin, coinPos->position(), 1).ease(Ease::QuadIn).delay(delay);
    // The five leave at 0.5 to 0.9 s, so the last lands at 1.9 s.
    delay += 0.1f;
  }
}

void TopUI::SetActive(bool status) {
  node().setShown(status);
  if (status) counter.showStored();
}

} // namespace brixo
