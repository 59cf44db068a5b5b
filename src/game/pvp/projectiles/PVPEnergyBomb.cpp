/*
 * Chases the target's present position while swelling, and explodes on arrival.
 */
#include "game/pvp/projectiles/PVPEnergyBomb.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPEnergyBomb);

void PVPEnergyBomb::Move() {
  const bool hasArrived = flyTowards(target->position().xy(), speed);
  // Scale and blast radius gain the same amount: at a rate of 3, two seconds take a radius of 1 to
  // 7.
  const float growth = sizeIncreaseSpeed * frameTime();
  node().setLocalScale(node().localScale() + Vec3::all(growth));
  radius += growth;
  displayObj->setLocalAngle(displayObj->localRotation().z + 200 * frameTime());
  if (hasArrived) Explode(radius, Damage::Shared);
}

} // namespace brixo::ZAV::PVP
