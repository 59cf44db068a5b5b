#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace brixo::Treasure {

class TreasureAdventure;

/// What the tower's panels share: their manager, and ads that count by the common level.
class TowerPanel : public Component {
protected:
  static void interstitial(std::string placement);
  /// Answers whether an ad began or the reward was given at once.
  bool rewarded(std::string placement, std::function<void()> onReward);

  Ref<TreasureAdventure> manager;
};

} // namespace brixo::Treasure
