#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/tower/level/CastleLevel.h"

namespace brixo::playtest {

/// What is left of a tower level, as a value that can be played ahead without the show. It keeps to the tower under
/// attack, which is the one in view.
class TowerPuzzle {
public:
  /// As it stands. No content may be running.
  TowerPuzzle(const Treasure::CastleLevel& level, int health);

  /// The rooms to drop the hero into, in turn, for the richest victory; nothing if he cannot win.
  std::optional<std::vector<Ref<Treasure::CastleRoom>>> solution() const;
  /// His health at the end of that solution, before any boss; 0 if there is none.
  int bestHealth() const;
  bool canBeLost() const;
  /// The rooms that he may enter now.
  std::vector<Ref<Treasure::CastleRoom>> choices() const;

private:
  struct Room {
    Ref<Treasure::CastleRoom> room;
    int tower;
  };

  struct Position {
    int health = 0, tower = 0;
    /// For each room: its next content, and whether it is locked.
    std::vector<int> queue;
    std::vector<bool> locked;

    auto operator<=>(const Position&) const = default;
  };

  struct Findings {
    std::set<Position> seen;
    std::vector<Ref<Treasure::CastleRoom>> path, bestPath;
    int bestHealth = 0;
    bool canBeLost = false;
  };

  std::vector<size_t> openRooms(const Position& position) const;
  Position afterDrop(Position position, size_t room) const;
  void explore(const Position& position);

  std::vector<Room> rooms_;
  int towerCount_;
  Position start_;
  Findings found_;
};

} // namespace brixo::playtest
