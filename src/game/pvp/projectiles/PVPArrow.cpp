/*
 * Fixes its aim point at launch and flies there step by step, then damages the target itself.
 */
#include "game/pvp/projectiles/PVPArrow.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPArrow);

void PVPArrow::Active(Ref<PVPTroop> enemy, DamageInfo info) {
  PVPProjectile::Active(enemy, info);
  targetPosition = enemy->position().xy();
  // Turns it at once, so that it is not seen askew before its first Move.
  aim();
}

void PVPArrow::Move() {
  aim();
  if (flyTowards(targetPosition, speed)) hitTarget();
}

void PVPArrow::aim() { node().setLocalAngle((targetPosition - node().position().xy()).normalized().angle()); }

} // namespace brixo::ZAV::PVP
