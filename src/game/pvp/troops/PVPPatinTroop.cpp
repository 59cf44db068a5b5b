/*
 * Fights with a combat state of its own and deals the full damage to the remembered target at each
 * hit event.
 */
#include "game/pvp/troops/PVPPatinTroop.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPPatinTroop);

void PVPPatinTroop::checkFields() const {
  PVPTroop::checkFields();
  require(!attackAnimations.empty(), "a raider needs attacks");
  for (const std::string& clip : attackAnimations) requireAttack(clip, eventHit);
}

void PVPPatinTroop::StartFight() {
  PVPTroop::StartFight();
  // Must follow the base's StartFight, which switches to the common combat state.
  SwitchState(newCombatState);
  indexAttack = 0;
}

void PVPPatinTroop::TriggerAttack(Ref<PVPTroop> enemy) {
  target = enemy;
  playAttack(attackAnimations[indexAttack]);
  // With three clips the index runs 0, 1, 2, 0.
  indexAttack = (indexAttack + 1) % attackAnimations.size();
}

void PVPPatinTroop::OnEventAnimation(const std::string& name) {
  if (name != eventHit || !target) return;
  AudioManager::Instance()->PlayOneShot(impact, 0.6f);
  target->TakeDamage({stats.damage, teamID});
}

} // namespace brixo::ZAV::PVP
