/*
 * Remembers the enemy and a random move when an attack begins, and deals the damage later, as the
 * clip raises its hit events.
 */
#include "game/pvp/troops/PVPMeleeTroop.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPMeleeTroop);

void PVPMeleeTroop::checkFields() const {
  PVPTroop::checkFields();
  require(!moveSets.empty() && !impactSounds.empty(), "a melee troop needs moves and sounds");
  for (const MoveSet& move : moveSets) {
    // Hits share the damage by integer division: 10 over 3 hits is 3 each, and 10 over 11 would be
    // 0.
    require(move.hitTime > 0 && move.hitTime <= stats.damage, "each hit of a move must do damage");
    requireAttack(move.attackAnimation, eventHit, move.hitTime);
  }
}

void PVPMeleeTroop::TriggerAttack(Ref<PVPTroop> enemy) {
  target = enemy;
  // Points into moveSets, so that list must not change during a move.
  currentMoveSet = &rng().pick(moveSets);
  playAttack(currentMoveSet->attackAnimation);
}

void PVPMeleeTroop::OnEventAnimation(const std::string& name) {
  if (name != eventHit || !target) return;
  const Sound& impact = rng().pick(impactSounds);
  AudioManager::Instance()->PlayOneShot(impact, 1, rng().range(0.f, 0.1f));
  target->TakeDamage({stats.damage / currentMoveSet->hitTime, teamID});
}

} // namespace brixo::ZAV::PVP
