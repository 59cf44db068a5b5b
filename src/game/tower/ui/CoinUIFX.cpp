/*
 * Keeps a pool of copied coins that grows to `amount` and is used again by later calls. Each coin
 * scatters from the start point and then flies to the end.
 */
#include "game/tower/ui/CoinUIFX.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "engine/tween/Tween.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(CoinUIFX);

void CoinUIFX::PlayFX(Vec3 start, Vec3 end) {
  while (std::ssize(fx) < amount) fx.emplace_back(copyOf(sampleObj, {.parent = node(), .shown = true}));
  float delay = 0;
  for (const auto& coin : fx) {
    // Tweens left from an earlier call would pull the coin off its new path.
    tween::stopAll(coin);
    coin->setPosition(start);
    // The exchange passes on the delay before raising it: 0, 0.025, 0.05 and so on.
    toss(coin, std::exchange(delay, delay + 0.025f), end);
  }
}

void CoinUIFX::toss(Ref<Node> coin, float delay, Vec3 end) {
  const Vec3 scatter{rng().range(-maxDistance, maxDistance), rng().range(-maxDistance, maxDistance)};
  tween::moveLocal(coin, coin->localPosition() + scatter, moveTime / 3)
      .ease(Ease::CubicInOut)
      .delay(delay)
      .then(this, [this, coin, end] {
        tween::move(coin, end, moveTime + 0.2f).ease(Ease::CubicInOut).delay(moveUpDelayTime);
      });
}

} // namespace brixo::Treasure
