/*
 * Plays the scene at the goal as a chain of waits, a tween and timers: approach, arrive, reachFor,
 * open. Input is off from Interact until reachFor, and onComplete comes after the opening has
 * begun.
 */
#include "game/tower/contents/RequireObject.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/common/AudioManager.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleLevel.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(RequireObject);

void RequireObject::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  if (requireName == RequireName::GIRL) loopOneOf("Idle", "Idle_butt");
  castleLevel = adventure.currentLevel;
  isActive = true;
}

void RequireObject::Interact(Raida& raida, std::function<void()> onComplete) {
  manager->isActive = false;
  startRoutine(approach(raida, std::move(onComplete)));
}

Routine RequireObject::approach(Ref<Raida> raida, std::function<void()> onComplete) {
  co_await waitSeconds(1);
  raida->node().setLocalPosition(leftBy(0.65f));
  // A beaten hero stops here, without running up or calling back.
  if (raida->healthPoint() <= 0) co_return;
  raida->characterTower->RunAnim();
  tween::moveLocal(raida->node(), leftBy(0.35f), 0.3f).ease(Ease::Linear).then(this, [this, raida, onComplete] {
    arrive(raida, onComplete);
  });
}

void RequireObject::arrive(Ref<Raida> raida, const std::function<void()>& onComplete) {
  // Without a target nothing is struck. It clears the last one, so a late clip event cannot hit or
  // kill it again.
  raida->characterTower->Attack(nullptr);
  // Runs while isActive is still true, so isRescued() is false for a girl during this call.
  castleLevel->CheckObjectRequire(*this);
  isActive = false;
  // Counted from the arrival, reachFor runs at 0.3 seconds, open 0.6 later at about 0.9, and
  // onComplete at 1.
  manager->DelayCallBack(0.3f, [this, raida] { reachFor(*raida); });
  manager->DelayCallBack(1, onComplete);
}

void RequireObject::reachFor(Raida& raida) {
  raida.characterTower->ResetAnimator();
  if (raida.currentWeapon == WeaponType::UNARM) {
    raida.characterTower->OpenChessAnim();
  } else {
    raida.characterTower->LootItemAnim();
  }
  manager->isActive = true;
  manager->DelayCallBack(0.6f, [this] { open(); });
}

void RequireObject::open() {
  if (requireName == RequireName::CHEST) {
    playSound("subgame_chest_open");
    tween::rotate(cover, {0, 0, -130}, 0.5f).ease(Ease::Linear);
  } else {
    playSound("subgame_girl_rescue");
    loopOneOf("Dance_1", "Dance_2");
  }
}

void RequireObject::loopOneOf(const char* first, const char* second) {
  nameAnim = rng().range(0, 2) == 0 ? first : second;
  anim->loop(nameAnim);
}

} // namespace brixo::Treasure
