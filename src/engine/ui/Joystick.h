#pragma once

#include "base/Event.h"
#include "engine/ui/Box.h"
#include "engine/ui/Widget.h"

namespace brixo {

/// A floating stick. A press anywhere on its node's rectangle brings the base there, and the knob follows the finger.
class Joystick : public Widget {
public:
  /// A child of the joystick's node.
  Ref<Box> base;
  /// A child of the base.
  Ref<Box> knob;
  /// How far the knob travels.
  float range = 120;
  /// The share of the range within which it gives no direction.
  float deadZone = 0.08f;
  /// Whether the base shows in its own place while no finger is down.
  bool showsAtRest = true;

  Event<> pressed;

  static constexpr auto fields() {
    return Fields{FIELD(base), FIELD(knob), FIELD(range), FIELD(deadZone), FIELD(showsAtRest)};
  }

  /// At most 1 long; zero while it is not held.
  Vec2 direction() const { return direction_; }
  bool isHeld() const { return held_; }

  void affect(Surroundings& around) const override;
  bool takesPresses() const override { return true; }
  void onPress(Vec2 point) override;
  void onDrag(Vec2 point, bool over) override;
  void onRelease(bool over) override;

protected:
  void onDisable() override { onRelease(false); }

private:
  Vec2 direction_;
  Vec2 centre_;
  Vec2 restPosition_;
  bool held_ = false;
};

} // namespace brixo
