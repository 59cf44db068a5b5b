/*
 * Runs a scripted fight as a chain of coroutines. StartFight stores the manager and starts script,
 * which awaits powerUp and charge, lets showOff run beside it, and then goes through a fixed table
 * of blows. The table settles who strikes and when, while the move itself is picked at random. The
 * script sets the hero's health once, in fell, and then calls back.
 */
#include "game/tower/sequences/FinalBossFight.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/contents/BossMinigame.h"
#include "game/tower/fighters/EnemyCharacter.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

namespace {

enum class Side { Hero, Boss };

struct Blow {
  Side by;
  /// The share of its length after which the next one comes.
  float wait;
};

// A wait is a share of the blow's own length. After a hero's move of 2 seconds, 0.75 starts the
// next blow at 1.5 seconds, over the tail of the first; a 1 lets the boss's move run its full
// length.
constexpr Blow blows[] = {{Side::Hero, 0.75f}, {Side::Hero, 0.75f}, {Side::Boss, 1},     {Side::Hero, 0.75f},
                          {Side::Boss, 1},     {Side::Boss, 1},     {Side::Hero, 0.75f}, {Side::Hero, 0.7f}};

} // namespace

REGISTER_COMPONENT(FinalBossFight);

// Without a BossMinigame above the fighter, fell would dereference an empty reference at the very
// end of the show.
void FinalBossFight::checkFields() const {
  if (!enemyCharacter || !enemyCharacter->node().findAbove<BossMinigame>()) {
    throw std::invalid_argument("the boss needs a fighter with a BossMinigame above it");
  }
}

Raida& FinalBossFight::hero() const { return *manager->raida; }

void FinalBossFight::StartFight(TreasureAdventure& adventure, std::function<void()> onComplete) {
  manager = adventure;
  startRoutine(script(std::move(onComplete)));
}

Routine FinalBossFight::script(std::function<void()> onComplete) {
  co_await waitSeconds(0.75f);
  manager->cameraHandle->SetOrthoSize(6.5f, 0.75f);
  manager->cameraHandle->MoveToX(enemyCharacter->node().position().x - 1.65f * manager->levelScale(), 0.65f);
  co_await waitSeconds(0.65f);
  co_await powerUp();
  // Not awaited, so the boss goes through his moves while the script carries on; the fixed wait
  // below does not depend on how long they take.
  startRoutine(showOff());
  co_await waitSeconds(2);
  co_await charge();
  for (const Blow& blow : blows) {
    const float timedelay = blow.by == Side::Hero ? heroBlow() : bossBlow();
    co_await waitSeconds(blow.wait * timedelay);
  }
  fell();
  onComplete();
}

Routine FinalBossFight::powerUp() {
  hero().characterTower->GearUpAnim();
  playSound("Charge_Start");
  hero().fx_PowerUp->play();
  tween::scale(hero().node(), 2.5f, 0.8f).ease(Ease::SineOut);
  co_await waitSeconds(0.8f);
  // Starts when the first tween's 0.8 seconds are over, so the two do not fight over the scale,
  // and is done 0.4 seconds before the routine ends.
  tween::scale(hero().node(), 4, 0.4f).ease(Ease::SineIn);
  co_await waitSeconds(0.8f);
}

/// The boss shows each of his moves once, at nobody.
Routine FinalBossFight::showOff() {
  for (const MoveSet& move : enemyCharacter->moveSets) {
    co_await waitSeconds(enemyCharacter->moveLength());
    enemyCharacter->target = nullptr;
    enemyCharacter->anim->playOnce(move.moveSetName);
    AudioManager::Instance()->PlayOneShot(move.activeSound);
  }
}

Routine FinalBossFight::charge() {
  hero().characterTower->RunAnim();
  tween::moveX(hero().node(), hero().node().position().x + 1.6f * manager->levelScale(), 0.5f).ease(Ease::Linear);
  co_await waitSeconds(0.5f);
  hero().characterTower->ResetAnimator();
}

float FinalBossFight::heroBlow() {
  PlayerCharacter& fighter = *hero().characterTower;
  fighter.skeletonAnimation->speed = 1.25f;
  const MoveSet& move = rng().pick(fighter.moveSets);
  fighter.target = enemyCharacter;
  fighter.anim->playOnce(move.moveSetName);
  if (move.activeFxFinal) move.activeFxFinal->play();
  return fighter.moveLength();
}

float FinalBossFight::bossBlow() {
  enemyCharacter->target = hero().characterTower;
  enemyCharacter->currentMoveSet = rng().pick(enemyCharacter->moveSets);
  enemyCharacter->anim->playOnce(enemyCharacter->currentMoveSet->moveSetName);
  return enemyCharacter->moveLength();
}

void FinalBossFight::fell() {
  BossMinigame& boss = *enemyCharacter->node().findAbove<BossMinigame>();
  hero().SetHealth(boss.healthAfter(hero().healthPoint()));
  boss.DeactiveHpText();
  AudioManager::Instance()->PlayOneShot(boss.bossDie);
  enemyCharacter->DieAnim();
}

} // namespace brixo::Treasure
