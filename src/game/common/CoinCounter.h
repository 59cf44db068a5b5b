#pragma once

#include "base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace brixo {

/// Keeps a label on the player's gold, counting through each change. A screen holds one as a member.
class CoinCounter {
public:
  /// Shows the gold and follows it from now on.
  void follow(Ref<Label> label);
  /// Ends the count before it, and counts over one second after the delay.
  void UpdateCoinText(int startValue, int endValue, float delayTime);
  void showStored() const;

private:
  Lifetime lifetime;
  Ref<Label> goldText;
  Tween coinTween;
  Subscription goldChanged;
};

} // namespace brixo
