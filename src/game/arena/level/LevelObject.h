#pragma once

#include "game/arena/ai/AIController.h"
#include "game/arena/level/MapParts.h"

namespace brixo::ZAV {

/// The map in play: a campaign level, or an empty one that modules have been laid on.
class LevelObject : public MapParts {
public:
  float minX = -10, maxX = 10, minY = -10, maxY = 10;
  /// The enemy teams.
  Enemies players;

  static constexpr auto fields() {
    return MapParts::fields() + Fields{FIELD(minX), FIELD(maxX), FIELD(minY), FIELD(maxY), FIELD(players)};
  }

  Rect mapBound() const { return Rect::between({minX, minY}, {maxX, maxY}); }

  /// Takes over the parts of the modules below it, with so many of their enemies' starts, chosen at random.
  void CreateLevel(Vec2 size, size_t mostEnemies);
  /// Walls it in and peoples it.
  void Initialize(LevelController& levelController);

  void checkFields() const override;

private:
  void buildWalls();
  void spawnEnemies();
};

} // namespace brixo::ZAV
