/*
 * Forwards ad requests to the ads helper and reduces its state reports to a single reward
 * callback.
 */
#include "game/common/AdOffers.h"

#include "sdk/ads/AdsHelper.h"

namespace brixo {

void showInterstitial(std::string placement, int level) { AdsHelper::Instance().showFull(std::move(placement), level); }

int showRewarded(std::string placement, int level, Owner owner, std::function<void()> onReward) {
  const auto onState = [owner, onReward = std::move(onReward)](AD_State state) {
    // Other states are dropped here, so the callback never reports a refusal.
    if (state == AD_State::AD_REWARD_OK && owner) onReward();
  };
  return AdsHelper::Instance().showGift(std::move(placement), level, onState);
}

} // namespace brixo
