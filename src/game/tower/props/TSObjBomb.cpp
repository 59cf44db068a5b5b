/*
 * Starts the explosion's particles and hides the mesh in the same call.
 */
#include "game/tower/props/TSObjBomb.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(TSObjBomb);

void TSObjBomb::Action() {
  explosion->play();
  mesh->hide();
}

} // namespace brixo::Treasure
