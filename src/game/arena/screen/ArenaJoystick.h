#pragma once

#include "engine/ui/Joystick.h"

namespace brixo::ZAV {

/// The joystick whose first press starts the match.
class ArenaJoystick : public Joystick {
public:
  Event<> OnFirstTouch;

  void ResetJoystick() { firstTouch = false; }
  void onPress(Vec2 point) override;

private:
  bool firstTouch = false;
};

} // namespace brixo::ZAV
