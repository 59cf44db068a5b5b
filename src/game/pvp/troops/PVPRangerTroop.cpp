/*
 * Stores the target and starts the clip when an attack begins; the projectile leaves only when the
 * clip raises the shoot event.
 */
#include "game/pvp/troops/PVPRangerTroop.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/pvp/projectiles/PVPProjectile.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPRangerTroop);

void PVPRangerTroop::checkFields() const {
  PVPTroop::checkFields();
  require(firePoint && projectileTemplate, "a ranger needs a fire point and a projectile");
  requireAttack(shootArrow, shootEvent);
}

void PVPRangerTroop::TriggerAttack(Ref<PVPTroop> enemy) {
  target = enemy;
  playAttack(shootArrow);
}

void PVPRangerTroop::OnEventAnimation(const std::string& name) {
  if (name != shootEvent || !target) return;
  // Read at the event, so the shot starts where the fire point is by then.
  launch(*projectileTemplate, firePoint->position()).Active(target, {stats.damage, teamID});
  AudioManager::Instance()->PlayOneShot(attackSound);
}

} // namespace brixo::ZAV::PVP
