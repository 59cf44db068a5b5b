/*
 * Ties the hero's clips to his Raida, so that he counts as busy or posing while they play, and
 * settles the labels when a killing move ends. The link is looked up in Initialize and may be
 * empty, so each use tests it.
 */
#include "game/tower/fighters/PlayerCharacter.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/contents/BossMinigame.h"
#include "game/tower/contents/TowerGuardian.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleLevel.h"
#include "game/tower/level/CastleTower.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(PlayerCharacter);

void PlayerCharacter::Initialize() {
  CharacterTower::Initialize();
  raida = node().findAbove<Raida>();
}

void PlayerCharacter::Attack(Ref<CharacterTower> _target) {
  CharacterTower::Attack(_target);
  // The length is read after the base has started the clip, as moveLength() measures what is
  // playing.
  if (target && raida) raida->keepBusy(moveLength());
}

void PlayerCharacter::EndSkillEvent() {
  if (!target) return;
  CharacterTower::EndSkillEvent();
  SuckPower();
  TargetHpHandle(*target);
  BossHpTextHandle(*target);
}

void PlayerCharacter::BumEvent() {
  playSound("Expl");
  const auto tower = node().findAbove<CastleTower>();
  if (!tower || !raida) return;
  // He stands below the tower that is about to go, so he is moved to the level first and is not
  // destroyed with it.
  raida->node().setParent(raida->manager->currentLevel->node());
  tower->node().destroy();
}

void PlayerCharacter::OpenChessAnim() {
  anim->playOnce("Open_Chess");
  OnAction();
}

void PlayerCharacter::LootItemAnim() {
  anim->playOnce("Loot_Item");
  OnAction();
}

void PlayerCharacter::OnAction() {
  // A length of 0 means that no clip is playing, and then no pose is held.
  if (raida && moveLength() > 0) raida->holdPose(moveLength());
}

void PlayerCharacter::SuckPower() {
  if (raida) raida->absorb();
}

void PlayerCharacter::TargetHpHandle(CharacterTower& _target) {
  // The emptied label also tells TowerGuardian::makeSureOfDeath that nothing is left to do.
  if (const auto guardian = _target.node().findAbove<TowerGuardian>()) guardian->DeactiveHpText();
}

void PlayerCharacter::BossHpTextHandle(CharacterTower& _target) {
  const auto boss = _target.node().findAbove<BossMinigame>();
  if (!boss || !raida) return;
  boss->DeactiveHpText();
  raida->SetHealth(boss->healthAfter(raida->healthPoint()));
}

} // namespace brixo::Treasure
