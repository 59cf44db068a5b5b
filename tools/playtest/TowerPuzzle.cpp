/*
 * Plays every order of entering the remaining rooms ahead, depth first, and keeps the path that
 * ends with the most health. The constructor numbers the rooms from the current tower on, and that
 * number indexes `rooms_`, `queue` and `locked` alike. It also runs the whole search, so the
 * accessors only read its findings, except `choices`, which looks at the start again.
 */
#include "playtest/TowerPuzzle.h"

#include "game/tower/Rules.h"
#include "game/tower/contents/KeyItem.h"
#include "game/tower/level/CastleTower.h"

namespace brixo::playtest {

using namespace Treasure;

TowerPuzzle::TowerPuzzle(const CastleLevel& level, int health)
    : towerCount_(static_cast<int>(level.towers.size())), start_{.health = health, .tower = level.indexTower} {
  for (int tower = level.indexTower; tower < towerCount_; ++tower) {
    for (const auto& room : level.towers[tower]->castleRooms) {
      rooms_.push_back({room, tower});
      start_.queue.push_back(room->queueIndex);
      start_.locked.push_back(bool(room->key));
    }
  }
  explore(start_);
}

std::optional<std::vector<Ref<CastleRoom>>> TowerPuzzle::solution() const {
  return found_.bestHealth > 0 ? std::optional(found_.bestPath) : std::nullopt;
}

int TowerPuzzle::bestHealth() const { return found_.bestHealth; }

bool TowerPuzzle::canBeLost() const { return found_.canBeLost; }

std::vector<Ref<CastleRoom>> TowerPuzzle::choices() const {
  std::vector<Ref<CastleRoom>> open;
  for (const size_t index : openRooms(start_)) open.push_back(rooms_[index].room);
  return open;
}

std::vector<size_t> TowerPuzzle::openRooms(const Position& position) const {
  std::vector<size_t> open;
  for (size_t i = 0; i < rooms_.size(); ++i) {
    const bool hasContentLeft = position.queue[i] < std::ssize(rooms_[i].room->interactObjects);
    if (rooms_[i].tower == position.tower && rules::canEnter(position.locked[i], hasContentLeft)) open.push_back(i);
  }
  return open;
}

TowerPuzzle::Position TowerPuzzle::afterDrop(Position position, size_t room) const {
  const auto& contents = rooms_[room].room->interactObjects;
  int& next = position.queue[room];
  // The first content is met in any case, so the room must have some left. Later ones follow only
  // while the hero lives and they have `autoGrap` set: with just the second of three set, a drop
  // moves `next` from 0 to 2.
  do {
    const Ref<InteractObject> content = contents[next++];
    position.health = content->healthAfter(position.health);
    if (const auto key = content.as<KeyItem>()) {
      const auto opened = std::ranges::find(rooms_, key->roomOwner, &Room::room);
      if (opened != rooms_.end()) position.locked[opened - rooms_.begin()] = false;
    }
  } while (position.health > 0 && next < std::ssize(contents) && contents[next]->autoGrap);
  while (position.tower < towerCount_ && openRooms(position).empty()) ++position.tower;
  return position;
}

// Each drop advances a queue, so the recursion ends. A position reached again by another order is
// skipped, as it can only end the same way. Of two paths that finish with 40 health, the first
// found stays.
void TowerPuzzle::explore(const Position& position) {
  if (position.health == 0) {
    found_.canBeLost = true;
  } else if (position.tower == towerCount_ && position.health > found_.bestHealth) {
    found_.bestHealth = position.health;
    found_.bestPath = found_.path;
  } else if (found_.seen.insert(position).second) {
    for (const size_t room : openRooms(position)) {
      found_.path.push_back(rooms_[room].room);
      explore(afterDrop(position, room));
      found_.path.pop_back();
    }
  }
}

} // namespace brixo::playtest
