/*
 * Adds to the common fighter a link to its guardian and the clearing of the hero's number when a
 * blow ends.
 */
#include "game/tower/fighters/EnemyCharacter.h"

#include "engine/content/Register.h"
#include "game/tower/contents/TowerGuardian.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(EnemyCharacter);

void EnemyCharacter::Initialize() {
  CharacterTower::Initialize();
  guardian = node().findAbove<TowerGuardian>();
}

void EnemyCharacter::EndSkillEvent() {
  CharacterTower::EndSkillEvent();
  if (target) TargetHpHandle(*target);
}

void EnemyCharacter::TargetHpHandle(CharacterTower& _target) const {
  const auto hero = _target.node().findAbove<Raida>();
  // A blow for show leaves the number standing, since the hero gets up again.
  if (hero && !firstAttack) hero->DeactiveHpText();
}

} // namespace brixo::Treasure
