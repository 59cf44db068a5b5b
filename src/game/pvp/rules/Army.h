#pragma once

#include <vector>

#include "game/common/UserData.h"

namespace brixo::ZAV::PVP {

class PVPTroopContainerSO;

using Army = std::vector<TroopInfo>;

/// The ids of the four buildings in records.
enum BuildingId { centerId = 1, barracksId, giantCampId, alchemistId };
constexpr int highestLevel = 5;

/// An id that the catalogue lacks adds nothing to either sum.
int powerOf(const Army& army, const PVPTroopContainerSO& catalogue);
int priceOf(const Army& army, const PVPTroopContainerSO& catalogue);

/// A known troop on one of the tiles.
bool standsOnGrid(const TroopInfo& info, const PVPTroopContainerSO& catalogue, int tileCount);
/// The army less each troop that stands on a tile which an earlier one holds.
Army firstOfEachTile(const Army& army);
/// The entries that can stand on a grid: known troops on its tiles, one to a tile.
Army placeable(const Army& army, const PVPTroopContainerSO& catalogue, int tileCount);

} // namespace brixo::ZAV::PVP
