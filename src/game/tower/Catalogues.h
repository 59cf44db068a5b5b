#pragma once

#include <vector>

#include "engine/render/Particles.h"
#include "game/tower/contents/InteractObject.h"
#include "game/tower/level/CastleLevel.h"
#include "game/tower/level/HouseTower.h"

namespace brixo::Treasure {

/// The levels, from the first on.
struct LevelContainerSO {
  static constexpr auto fields() { return Fields{FIELD(levels)}; }

  std::vector<Ref<CastleLevel>> levels;
};

struct ItemObjectSO {
  static constexpr auto fields() { return Fields{FIELD(id), FIELD(interactObject)}; }

  int id = 0;
  Ref<InteractObject> interactObject;
};

/// What levels are made of. The game itself builds the hero's tower from the first two.
struct TowerObjectContainerSO {
  static constexpr auto fields() {
    return Fields{FIELD(roomTemplate), FIELD(castleTower), FIELD(houseTower), FIELD(objects)};
  }

  Ref<CastleRoom> roomTemplate;
  Ref<CastleTower> castleTower;
  Ref<HouseTower> houseTower;
  std::vector<ItemObjectSO> objects;
};

struct FxWeapon {
  static constexpr auto fields() { return Fields{FIELD(weapon), FIELD(fx)}; }

  Ref<InteractObject> weapon;
  std::vector<Ref<Particles>> fx;
};

/// The effects that go with each weapon, for whoever designs levels.
struct FxSO {
  static constexpr auto fields() { return Fields{FIELD(weaponList)}; }

  std::vector<FxWeapon> weaponList;
};

} // namespace brixo::Treasure
