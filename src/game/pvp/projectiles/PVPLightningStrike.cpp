/*
 * Damages its target inside Active, with no flight.
 */
#include "game/pvp/projectiles/PVPLightningStrike.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPLightningStrike);

void PVPLightningStrike::Active(Ref<PVPTroop> enemy, DamageInfo info) {
  // Without isActive set, onUpdate would never remove it, so this must.
  if (!enemy) return Deactive(0);
  node().setPosition(enemy->position());
  enemy->TakeDamage(info);
  Deactive(1);
}

} // namespace brixo::ZAV::PVP
