#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace brixo {

/// Asks for an interstitial between two stretches of play. The ad rules decide whether one shows.
void showInterstitial(std::string placement, int level);

/// Shows a rewarded ad, and calls `onReward` if the player earns the reward and the owner is still there. With ads
/// bought off that happens inside this call. Answers as `showGift` does: 0 when an ad began or the reward was given.
int showRewarded(std::string placement, int level, Owner owner, std::function<void()> onReward);

} // namespace brixo
