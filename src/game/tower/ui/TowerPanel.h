#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brixo::Treasure {

class TreasureAdventure;

/// What the tower's panels share: their manager, and ads that count by the common level.
class TowerPanel : public Component {
protected:
  static void interstitial(std::string placement);
  /// Answers whether an ad began or the reward was given at once.
  bool rewarded(std::string placement, std::function<void()> onReward);
  /// A jingle, and the mode's music again once it is over, so that a result is not left silent.
  void fanfare(std::string_view jingle);

  Ref<TreasureAdventure> manager;
};

} // namespace brixo::Treasure
