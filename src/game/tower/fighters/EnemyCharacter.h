#pragma once

#include "game/tower/fighters/CharacterTower.h"

namespace brixo::Treasure {

class TowerGuardian;

/// The fighter of a guardian or of the final boss.
class EnemyCharacter : public CharacterTower {
public:
  Ref<TowerGuardian> guardian;

  void Initialize() override;
  void EndSkillEvent() override;
  void BumEvent() override {}
  void TargetHpHandle(CharacterTower& _target) const;
};

} // namespace brixo::Treasure
