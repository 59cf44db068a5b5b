#pragma once

#include "engine/ui/Joystick.h"

namespace brixo::ZAV {

/// The joystick whose first press starts the match. It shows at rest only until then, as the way to begin; after
/// that it appears under the finger, and leaves the player's team in sight.
class ArenaJoystick : public Joystick {
public:
  Event<> OnFirstTouch;

  void ResetJoystick() {
    firstTouch = false;
    showsAtRest = true;
  }
  void onPress(Vec2 point) override;

private:
  bool firstTouch = false;
};

} // namespace brixo::ZAV
