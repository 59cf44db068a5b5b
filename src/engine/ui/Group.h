#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

namespace brixo {

/// Fades or switches off all that is on and below its node. What is faded out still takes presses.
class Group : public Widget {
public:
  float alpha = 1;
  /// Off: its controls swallow presses and do nothing.
  bool usable = true;
  /// Off: presses go through to what is behind.
  bool touchable = true;

  static constexpr auto fields() { return Fields{FIELD(alpha), FIELD(usable), FIELD(touchable)}; }

  Tween fadeTo(float target, float seconds) { return tween::member(this, alpha, target, seconds); }

  void affect(Surroundings& around) const override;
};

} // namespace brixo
