/*
 * For a map pieced together from modules, CreateLevel sets the limits and gathers the parts; a
 * campaign level brings both in its template. Initialize then builds the walls, starts the neutral
 * units, spawns the enemy teams and initializes the map objects.
 */
#include "game/arena/level/LevelObject.h"

#include <stdexcept>

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/arena/level/Deck.h"
#include "game/common/Utilities.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(LevelObject);

void LevelObject::checkFields() const {
  if (!mapBound().contains({})) throw std::invalid_argument("the limits must contain the origin");
  // An empty level has no parts until modules are laid on it, so only one with children is
  // checked.
  if (node().childCount() > 0) MapParts::checkFields();
}

void LevelObject::CreateLevel(Vec2 size, size_t mostEnemies) {
  maxX = size.x / 2;
  maxY = size.y / 2;
  minX = -maxX;
  minY = -maxY;
  // Repeats the search made at creation, when the modules weren't there yet.
  findParts();
  rng().shuffle(aiSpawners);
  if (aiSpawners.size() > mostEnemies) aiSpawners.resize(mostEnemies);
}

void LevelObject::Initialize(LevelController& levelController) {
  buildWalls();
  for (const auto& point : characterPoints) point->Initialize();
  spawnEnemies();
  for (const auto& object : mapObjects) object->Initialize(levelController);
}

void LevelObject::buildWalls() {
  constexpr float depth = 50;
  const Rect map = mapBound();
  const auto addWall = [this](Vec2 centre, Vec2 size) {
    auto& wall = copyOf(enviromentObjects.at(0), {.parent = node(), .position = centre, .shown = true});
    wall.spriteRenderer().size = size;
    enviromentObjects.emplace_back(wall);
  };
  addWall({map.right() + depth / 2, 0}, {depth, map.height});
  addWall({map.x - depth / 2, 0}, {depth, map.height});
  // On a 100 x 100 map these run from -100 to 100, and so close the corners beside the side walls.
  addWall({0, map.top() + depth / 2}, {2 * map.width, depth});
  addWall({0, map.y - depth / 2}, {2 * map.width, depth});
}

void LevelObject::spawnEnemies() {
  Deck names(Utilities::names());
  for (const auto& start : aiSpawners) {
    AIController& team = start->SpawnAI();
    players.emplace_back(team);
    // The team is already on the list, so the ids run from 1.
    team.Initialize(static_cast<int>(players.size()));
    team.playerName = names.draw();
    team.SetDataLevel(characterPoints, mapBound());
  }
}

} // namespace brixo::ZAV
