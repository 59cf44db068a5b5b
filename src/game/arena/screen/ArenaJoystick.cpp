/*
 * Raises OnFirstTouch on the first press after a reset, then handles that press like later ones.
 */
#include "game/arena/screen/ArenaJoystick.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(ArenaJoystick);

void ArenaJoystick::onPress(Vec2 point) {
  if (!std::exchange(firstTouch, true)) {
    showsAtRest = false;
    OnFirstTouch.raise();
  }
  Joystick::onPress(point);
}

} // namespace brixo::ZAV
