/*
 * Launches its projectiles from the troop's own position as soon as the attack begins, without
 * waiting for a clip event.
 */
#include "game/pvp/troops/PVPMedusaTroop.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/pvp/projectiles/PVPProjectile.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPMedusaTroop);

void PVPMedusaTroop::checkFields() const {
  PVPTroop::checkFields();
  require(static_cast<bool>(projectileTemplate), "a medusa needs a projectile");
  requireAttack(attackAnimation, "", 0);
}

void PVPMedusaTroop::TriggerAttack(Ref<PVPTroop>) {
  AudioManager::Instance()->PlayOneShot(magicSound);
  playAttack(attackAnimation);
  // Counted before the first launch, so all shares are equal. Integer division drops the rest: 10
  // damage among 3 enemies is 3 each.
  const int count = static_cast<int>(std::ranges::count_if(targets(), isFighting));
  for (const Ref<PVPTroop>& enemy : targets()) {
    if (isFighting(enemy)) launch(*projectileTemplate, position()).Active(enemy, {stats.damage / count, teamID});
  }
}

} // namespace brixo::ZAV::PVP
