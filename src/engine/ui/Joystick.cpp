/*
 * A press records the centre and the base's old position, drags are measured from that centre, and
 * a release restores both parts.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(Joystick);

void Joystick::affect(Surroundings& around) const {
  if (!held_) around.tint.a *= showsAtRest ? 0.7f : 0;
}

void Joystick::onPress(Vec2 point) {
  held_ = true;
  centre_ = point;
  restPosition_ = base->position();
  base->node().setLocalPosition(point);
  pressed.raise();
}

void Joystick::onDrag(Vec2 point, bool) {
  if (!held_) return;
  const Vec2 pull = (point - centre_) / range;
  // A pull of length 2 is halved to 1, while one of 0.5 stays as it is.
  const Vec2 lean = pull / std::max(1.f, pull.length());
  direction_ = lean.length() > deadZone ? lean : Vec2{};
  knob->setPosition(lean * range);
}

void Joystick::onRelease(bool) {
  // Being disabled while not held must not move the base to a restPosition_ that no press has
  // saved.
  if (!std::exchange(held_, false)) return;
  direction_ = {};
  if (base) base->setPosition(restPosition_);
  if (knob) knob->setPosition({});
}

} // namespace brixo
