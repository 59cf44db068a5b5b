#pragma once

#include "game/tower/fighters/CharacterTower.h"

namespace brixo::Treasure {

class Raida;

/// The fighter that the hero wears: one for each weapon.
class PlayerCharacter : public CharacterTower {
public:
  void Initialize() override;
  void Attack(Ref<CharacterTower> _target) override;
  void EndSkillEvent() override;
  void BumEvent() override;

  void OpenChessAnim();
  void LootItemAnim();
  /// Holds the game for as long as the pose that has just begun.
  void OnAction();
  void SuckPower();
  static void TargetHpHandle(CharacterTower& _target);
  void BossHpTextHandle(CharacterTower& _target);

private:
  Ref<Raida> raida;
};

} // namespace brixo::Treasure
