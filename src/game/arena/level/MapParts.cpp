/*
 * Collects the parts below the node with one search per kind; each call replaces the former lists.
 */
#include "game/arena/level/MapParts.h"

#include <stdexcept>

namespace brixo::ZAV {

void MapParts::findParts() {
  characterPoints = node().allBelow<CharacterSpawner>();
  aiSpawners = node().allBelow<AISpawner>();
  enviromentObjects = node().allBelow<EnviromentObject>(Among::All);
  mapObjects = node().allBelow<MapObject>();
}

void MapParts::checkFields() const {
  const auto wall = node().findBelow<EnviromentObject>(Among::All);
  // LevelObject copies this scenery for its walls and sizes the sprite, so both must exist.
  if (!wall || !wall->node().find<Sprite>()) throw std::invalid_argument("the first scenery must be a wall sprite");
}

} // namespace brixo::ZAV
