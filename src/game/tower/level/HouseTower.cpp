/*
 * Opens the rooms without stacking them, so rooms, slab and roof keep their places.
 */
#include "game/tower/level/HouseTower.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(HouseTower);

void HouseTower::Initialize(TreasureAdventure& adventure, CastleLevel& level) { openRooms(adventure, level); }

} // namespace brixo::Treasure
