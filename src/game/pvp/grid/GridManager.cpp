/*
 * Lays out the diamond tiles, and turns an army's entries into standing troops and back. A tile's
 * place in the Grid equals its index, and both tileAt and placeArmy look tiles up by that.
 */
#include "game/pvp/grid/GridManager.h"

#include <utility>

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/common/UserData.h"
#include "game/pvp/grid/GridTile.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(GridManager);

Grid GridManager::GenerateGrid(Node& holder) const {
  Grid grid;
  const int middleRow = height / 2;
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < height; ++row) {
      GridTile& tile = copyOf(tileTemplate, {.parent = holder});
      // Numbers column by column, in the order of the loops: with a height of 10, column 2 and row
      // 3 make index 23.
      tile.Initialize(column * height + row, size);
      // A column step goes right and up, a row step left and up by half as much as sideways. With
      // size 1 and height 10, column 2 and row 3 stand at x -1, y -2.5.
      const float x = static_cast<float>(column - row) * size;
      const float y = static_cast<float>(column + row) * 0.5f * size - static_cast<float>(middleRow);
      tile.node().setLocalPosition({x, y});
      grid.emplace_back(tile);
    }
  }
  return grid;
}

Ref<GridTile> tileAt(const Grid& grid, int index) {
  return index >= 0 && index < std::ssize(grid) ? grid[index] : nullptr;
}

void showTiles(const Grid& grid, bool status) {
  for (const Ref<GridTile>& tile : grid) tile->SetVisible(status);
}

TroopList placeArmy(const Army& army, const PVPTroopContainerSO& catalogue, const Grid& grid, Node& holder,
                    Color color) {
  TroopList troops;
  // Relies on placeable to leave only entries whose id the catalogue knows and whose index is on
  // the grid, as neither is checked below.
  for (const TroopInfo& info : placeable(army, catalogue, static_cast<int>(grid.size()))) {
    PVPTroop& troop = catalogue.GetTroopInfo(info.id)->recruit(holder, color);
    troop.node().setPosition(grid[info.index]->position());
    grid[info.index]->SetSlot(troop);
    troops.emplace_back(troop);
  }
  return troops;
}

void disband(TroopList& troops) {
  // The list is emptied before the first troop is destroyed, so nothing can meet it half
  // destroyed.
  for (const Ref<PVPTroop>& troop : std::exchange(troops, {})) {
    if (troop) troop->node().destroyNow();
  }
}

Army armyOf(const TroopList& troops) {
  Army army;
  for (const Ref<PVPTroop>& troop : troops) army.push_back(troop->info());
  return army;
}

} // namespace brixo::ZAV::PVP
