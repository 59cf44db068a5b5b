/*
 * Runs a level from its first layout to victory. Initialize() adds the hero's tower in front of
 * the built ones, spaces them out and starts play, after a camera preview if there is more to
 * show. From then on CastleTower::CheckRooms() reports each fallen target to OnCaptureTower(),
 * which moves the attack one tower to the right. After the last tower, finish() declares victory
 * or first hands over to the final boss.
 */
#include "game/tower/level/CastleLevel.h"

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/tower/Catalogues.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/contents/BossMinigame.h"
#include "game/tower/contents/KeyItem.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleRoom.h"
#include "game/tower/sequences/FinalBossFight.h"
#include "game/tower/ui/XTUIManager.h"

namespace brixo::Treasure {

namespace {

float middleBetween(const CastleTower& a, const CastleTower& b) {
  return (a.node().position().x + b.node().position().x) / 2;
}

} // namespace

REGISTER_COMPONENT(CastleLevel);

void CastleLevel::checkFields() const {
  if (!node().findBelow<CastleTower>()) throw std::invalid_argument("a level needs a tower");
  const auto rooms = node().allBelow<CastleRoom>();
  for (const auto& key : node().allBelow<KeyItem>()) {
    const auto locks = std::ranges::count_if(rooms, [&](const auto& room) { return room->key == key; });
    // Both a key without a room and a key shared by two rooms are refused.
    if (locks != 1) throw std::invalid_argument("a key must open one room");
  }
}

framing::Needs CastleLevel::needs() const {
  // `foot` starts at the ground line, so `below` cannot be negative even if every slab ends above
  // the grass.
  float top = 0, foot = groundLine;
  const auto row = node().allBelow<CastleTower>();
  // The hero's tower grows by the rooms that he empties next door, and so never outgrows the tallest.
  for (const auto& tower : row) top = std::max(top, tower->reach()), foot = std::min(foot, tower->foot());
  // The start tower and the first one stand either side of the middle; the preview comes back a little to the right.
  const float halfWidth = row.size() > 1 ? 2.15f : 1.95f;
  // A tallest reach of 5 gives a height of 4.45, and a lowest foot of 0.4 gives 0.15 below the
  // ground line.
  return {.halfWidth = halfWidth, .height = top - groundLine, .below = groundLine - foot};
}

void CastleLevel::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  towers = node().allBelow<CastleTower>();
  // Must come before the loop, which has to place and initialize the start tower along with the
  // others.
  CastleRoom& startRoom = buildStartTower();
  float x = -1;
  for (const auto& tower : towers) {
    // std::exchange returns the old x, so the towers stand at -1, 1, 3 and so on, with the hero's
    // own at -1.
    tower->node().setLocalPosition({std::exchange(x, x + 2), 0});
    tower->Initialize(adventure, *this);
  }
  // Index 0 is the hero's own tower; placeHero() reads this to choose the target.
  indexTower = 1;
  placeHero(startRoom);
  if (bossMinigame) bossMinigame->Initialize(adventure);
  // Two towers mean the hero's and a single one to capture, so without a boss there is nothing
  // further along to preview.
  if (towers.size() <= 2 && !finalBoss) return beginPlay();
  startRoutine(preview());
}

CastleRoom& CastleLevel::buildStartTower() {
  current = copyOf(manager->objContainer->castleTower, {.parent = node()});
  towers.insert(towers.begin(), current);
  return copyOf(manager->objContainer->roomTemplate, {.parent = current->node()});
}

void CastleLevel::placeHero(CastleRoom& startRoom) {
  target = towers.at(indexTower);
  manager->raida->OnStartLevel(healthStart);
  manager->raida->MoveToRoom(startRoom);
  // Comes after the hero has moved in: an unlocked start room that cannot be entered counts as
  // empty unless he stands in it, and would be dropped from the list.
  current->ClearTower();
}

void CastleLevel::beginPlay() {
  manager->SwitchGameState(TreasureAdventure::GameState::PLAYING);
  manager->uiManager->OnStart();
}

Routine CastleLevel::preview() {
  manager->SwitchGameState(TreasureAdventure::GameState::READY);
  const float unit = node().worldScale().x;
  // The second-to-last tower exists because checkFields() demands one and the start tower is added
  // to it.
  const float xPos =
      finalBoss ? finalBoss->node().position().x - 1.25f * unit : middleBetween(*towers.end()[-2], *towers.back());
  const float defaultPos = towers.front()->node().position().x + 1.2f * unit;
  // With four towers and no boss this is 1.2 seconds, and play begins after 1 + 2.2 + 1.2 = 4.4
  // seconds.
  const float time = (finalBoss ? 0.3f : 0) + 0.3f * static_cast<float>(towers.size());
  co_await waitSeconds(1);
  manager->cameraHandle->MoveToX(xPos, time);
  co_await waitSeconds(time + 1);
  manager->cameraHandle->MoveToX(defaultPos, time);
  co_await waitSeconds(time);
  beginPlay();
}

void CastleLevel::OnCaptureTower() {
  if (manager->isFinished) return;
  target->ClearTower();
  target->flyHeroColours();
  // After the last tower this returns before `current` and `target` change, so neither is read
  // past the end of the list.
  if (++indexTower >= std::ssize(towers)) return finish();
  // The captured tower becomes the hero's, so rooms emptied in the next one are added to it.
  current = std::exchange(target, towers[indexTower]);
  manager->cameraHandle->MoveToX(middleBetween(*current, *target), 0.5f);
  // A tower with nothing to enter would never be reported by a room, so it is checked at once; its
  // fall leads back here for the one after it.
  if (!target->hasValidRoom()) target->CheckRooms();
}

void CastleLevel::finish() {
  // Set before anything else, so that a later report of a captured tower is ignored.
  manager->isFinished = true;
  if (!finalBoss) return manager->Victory();
  if (manager->raida->healthPoint() <= 0) return;
  // Stays off for the whole boss fight; the callback turns it on again before Victory().
  manager->isActive = false;
  finalBoss->StartFight(*manager, [this] {
    manager->isActive = true;
    manager->Victory();
  });
}

} // namespace brixo::Treasure
