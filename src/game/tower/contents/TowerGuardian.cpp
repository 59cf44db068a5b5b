/*
 * Decides a fight by numbers first and then plays it out. Interact turns input off and starts the
 * fight routine, which takes the losing or the winning branch and turns input on again at its end.
 * The callback follows later from a timer, once the last blow has had its time.
 */
#include "game/tower/contents/TowerGuardian.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/tower/Rules.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/EnemyCharacter.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(TowerGuardian);

void TowerGuardian::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  if (!enemyCharacter) enemyCharacter = copyOf(defaultObj, {.parent = rootHolder}).get<EnemyCharacter>();
  node().setLocalRotation({});
  enemyCharacter->Initialize();
  hpText->text = std::to_string(healthPoint);
  isActive = true;
}

int TowerGuardian::healthAfter(int health) const { return rules::afterFight(health, healthPoint); }

void TowerGuardian::SetHealth(int health) {
  healthPoint = health;
  hpText->text = health > 0 ? std::to_string(health) : "";
}

void TowerGuardian::Interact(Raida& raida, std::function<void()> onComplete) {
  manager->isActive = false;
  raida.node().setLocalPosition(leftBy(raida.characterTower->distanceWithTarget));
  // One time in three the guardian gets a blow in first, which matters only in a fight that the
  // hero wins.
  startRoutine(fight(raida, rng().range(0, 3) == 0, std::move(onComplete)));
}

Routine TowerGuardian::fight(Ref<Raida> raida, bool strikesFirst, std::function<void()> onComplete) {
  // A result of 0 means that the hero loses. His health is set at once, while the blow is still to
  // land.
  if (healthAfter(raida->healthPoint()) == 0) {
    manager->victor = enemyCharacter;
    raida->SetHealth(0);
    enemyCharacter->Attack(raida->characterTower);
    manager->DelayCallBack(0.6f, onComplete);
  } else {
    if (strikesFirst) {
      co_await knockDown(raida);
    } else {
      co_await nextFrame();
    }
    raida->characterTower->Attack(enemyCharacter);
    raida->SetHealth(rules::afterGain(raida->healthPoint(), healthPoint));
    // Read after Attack, which picks the move and starts its clip; before that the length would
    // not be this move's.
    manager->DelayCallBack(raida->characterTower->moveLength(), [this, raida, onComplete] {
      makeSureOfDeath(*raida);
      onComplete();
    });
  }
  isActive = false;
  manager->isActive = true;
}

/// A blow for show, from which the hero gets up again.
Routine TowerGuardian::knockDown(Ref<Raida> raida) {
  // With the flag set, the hit plays the hero's Die clip, but the end of the move neither kills
  // him nor clears his number. It must be reset before a blow that counts.
  enemyCharacter->firstAttack = true;
  enemyCharacter->Attack(raida->characterTower);
  // With a blow of 1 second and a Die clip of 1.5, he starts to get up after 2 seconds, before the
  // clip has quite ended.
  co_await waitSeconds(0.8f * (enemyCharacter->moveLength() + raida->characterTower->anim->lengthOf("Die")));
  raida->characterTower->GetupAnim();
  co_await waitSeconds(0.9f * raida->characterTower->moveLength());
  enemyCharacter->firstAttack = false;
}

/// A change of weapon can cut the killing blow short.
void TowerGuardian::makeSureOfDeath(Raida& raida) {
  // An empty label shows that the end of the killing move has been handled, so the death is not
  // played twice.
  if (hpText->text.empty()) return;
  raida.characterTower->DieHandle(*enemyCharacter);
  DeactiveHpText();
}

} // namespace brixo::Treasure
