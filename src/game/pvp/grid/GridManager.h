#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPCombatState.h"

namespace brixo::ZAV::PVP {

class GridTile;
class PVPTroopContainerSO;

/// The tiles of one grid, in the order of their indexes.
using Grid = std::vector<Ref<GridTile>>;

/// Makes the isometric grids on which troops stand.
class GridManager : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(width), FIELD(height), FIELD(size), FIELD(tileTemplate)}; }

  int tileCount() const { return width * height; }
  Grid GenerateGrid(Node& holder) const;

private:
  int width = 10, height = 10;
  float size = 1;
  Ref<GridTile> tileTemplate;
};

/// Absent for an index that names no tile.
Ref<GridTile> tileAt(const Grid& grid, int index);
void showTiles(const Grid& grid, bool status);
/// Puts a new troop on its tile for each placeable entry.
TroopList placeArmy(const Army& army, const PVPTroopContainerSO& catalogue, const Grid& grid, Node& holder,
                    Color color);
/// Destroys the troops at once, which frees their tiles, and empties the list.
void disband(TroopList& troops);
Army armyOf(const TroopList& troops);

} // namespace brixo::ZAV::PVP
