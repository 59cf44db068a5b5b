/*
 * Keeps the hero's health, weapon and place during a level. Each change of weapon replaces the
 * fighter under `holder`, and later animation calls go to the new one. During play, health changes
 * through SetHealth(), which starts the count on the label and reports defeat at 0. Delayed
 * callbacks take back what keepBusy() and holdPose() counted up, and leaveLevel() sets both counts
 * to zero.
 */
#include "game/tower/fighters/Raida.h"

#include "base/Numbers.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "engine/tween/Tween.h"
#include "game/common/AudioManager.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/level/CastleRoom.h"
#include "game/tower/ui/XTChooseWeaponUI.h"
#include "game/tower/ui/XTUIManager.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(Raida);

void Raida::Initialize(TreasureAdventure& adventure) { manager = adventure; }

void Raida::OnStartLevel(int healthStart) {
  node().show();
  // Set before wearWeapon(), which picks the fighter by this value.
  currentWeapon = WeaponType::UNARM;
  wearWeapon();
  health_ = healthStart;
  hpText->text = std::to_string(healthStart);
}

void Raida::leaveLevel() {
  tween::stopAll(node());
  tween::stopAll(holder);
  for (const auto& effect : node().allBelow<Particles>()) effect->clear();
  occupations_ = poses_ = 0;
  SetCarried(false);
  // MoveToRoom() hangs him below a room, so he must move out before the level goes.
  node().setParent(manager->node());
}

void Raida::wearWeapon() {
  // There is no fighter yet the first time; later the old one goes before its successor is copied.
  if (characterTower) characterTower->node().destroyNow();
  characterTower = copyOf(character.at(static_cast<size_t>(currentWeapon)), {.parent = holder});
  characterTower->node().setLocalRotation({});
  characterTower->Initialize();
}

void Raida::ChangeCharacter(WeaponType weaponType) {
  if (health_ <= 0) return;
  // UNARM still puts on a fresh copy of the current fighter and plays the effects.
  if (weaponType != WeaponType::UNARM) currentWeapon = weaponType;
  wearWeapon();
  characterTower->LootItemAnim();
  changeFX->play();
  manager->DelayCallBack(0.175f, [] { playSound("subgame_powerup"); });
}

void Raida::SetHealth(int health) {
  if (manager->run.isLost()) return;
  // `before` takes the old value while health_ gets the new one, so the label can count between
  // them: with 5 left, a health of -3 is stored as 0 and counts from 5 to 0.
  const int before = std::exchange(health_, std::max(health, 0));
  manager->run.start(countHealth(before, health_));
  if (health_ == 0) manager->Defeat();
}

Routine Raida::countHealth(int from, int to) {
  constexpr double seconds = 0.75;
  for (double passed = 0; passed < seconds; passed += frameTime()) {
    // From 10 to 4, the label shows 7 after 0.375 of the 0.75 seconds.
    hpText->text = std::to_string(truncateToInt(std::lerp(from, to, passed / seconds)));
    co_await nextFrame();
  }
  // The loop can end short of the target, so the exact number is written here; 0 leaves the label
  // blank.
  hpText->text = to > 0 ? std::to_string(to) : "";
}

void Raida::DeactiveHpText() {
  hpText->text.clear();
  playSound("subgame_lurvodie");
}

void Raida::SetCarried(bool isCarried) { hpText->yields = isCarried; }

void Raida::MoveToRoom(Ref<CastleRoom> room) {
  if (room) {
    currentRoom = room;
    manager->uiManager->chooseWeaponUI->Hide();
  }
  // With a null `room`, currentRoom is unchanged, and this puts him back where he stood.
  node().setParent(currentRoom->node());
  // World scale matters because the position set below is a world position: at scale 2 he stands
  // 0.93 below the room's middle.
  const float depth = CastleRoom::floorDepth * currentRoom->node().worldScale().y;
  node().setPosition({currentRoom->node().position().xy() - Vec2{0, depth}, node().position().z});
}

bool Raida::CheckCurrentRoom(const CastleRoom& room) const { return currentRoom.get() == &room; }

void Raida::keepBusy(float seconds) {
  ++occupations_;
  manager->DelayCallBack(seconds, [this] { --occupations_; });
}

void Raida::holdPose(float seconds) {
  keepBusy(seconds);
  ++poses_;
  manager->SwitchGameState(TreasureAdventure::GameState::ACTION);
  manager->DelayCallBack(seconds, [this] {
    // Poses of 0.5 and 0.8 seconds begun together leave one counted after 0.5, so play resumes
    // only at 0.8.
    if (--poses_ == 0) manager->SwitchGameState(TreasureAdventure::GameState::PLAYING);
  });
}

void Raida::absorb() {
  fx_Suck->play();
  keepBusy(0.7f);
  manager->DelayCallBack(0.7f, [this] { finishAbsorbing(); });
}

void Raida::finishAbsorbing() {
  // He may have lost his health during the 0.7 seconds since absorb().
  if (health_ <= 0) return;
  // The room's next guardian may have him fighting again by now, and the pose would cut that short.
  const Clip* move = characterTower->skeletonAnimation->clipOn(SkeletonAnimHandle::moveTrack);
  if (!move || move->name == "Loot_Item" || move == characterTower->anim->GetAnimation("GetHit")) {
    characterTower->LootItemAnim();
  }
  manager->DelayCallBack(0.1f, [] { playSound("LevelUp"); });
  fx_SuckSub->play();
}

void Raida::celebrate() {
  // The turn back to zero rotation starts after one second and takes half a second, so the
  // fireworks and the win clip follow at about 1.5 seconds.
  tween::rotate(holder, {}, 0.5f).delay(1).then(this, [this] {
    fx_FireWork->play();
    characterTower->WinAnim();
  });
}

} // namespace brixo::Treasure
