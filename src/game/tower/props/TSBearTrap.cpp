/*
 * Plays the snap animation and the particle effect in the same call.
 */
#include "game/tower/props/TSBearTrap.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(TSBearTrap);

void TSBearTrap::Action() {
  anim->play(0, "Snap");
  fx->play();
}

} // namespace brixo::Treasure
