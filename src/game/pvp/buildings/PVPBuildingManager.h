#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "game/common/UserData.h"
#include "game/pvp/grid/FormationDrag.h"
#include "game/pvp/grid/GridManager.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPCombatState.h"

namespace brixo::ZAV::PVP {

class GridTile;
class PVPBuilding;
class PVPManager;
class PVPTroop;
class PVPTroopContainerSO;

/// The base: four buildings and the troops on the defence grid, loaded from the player's record or a rival's.
class PVPBuildingManager : public Component {
public:
  Ref<PVPManager> manager;
  const PVPTroopContainerSO* troopContainer = nullptr;
  int maxNumberOfTroop = 0;
  Ref<Node> troopHolder;
  TroopList myTroops;
  bool isFormating = false;

  static constexpr auto fields() {
    return Fields{FIELD(buildings),   FIELD(currentSelect), FIELD(troopContainer), FIELD(defendPosition),
                  FIELD(troopHolder), FIELD(gridTiles),     FIELD(myTroops)};
  }

  void Initialize(PVPManager& mode);
  void Reload(const UserData& userData, Color color);
  /// Once a frame at home: takes taps on buildings, or drags of the formation.
  void UpdateLogic();
  void Deselect();

  /// Sends a troop that has been bought to the first free tile.
  void OnSpawnTroop(PVPTroop& troop);
  Ref<GridTile> GetTile(int index) const { return tileAt(gridTiles, index); }
  /// The first free one.
  Ref<GridTile> GetTile() const;
  int GetTotalPower() const { return powerOf(armyOf(myTroops), *troopContainer); }
  int GetTroopCount() const { return static_cast<int>(myTroops.size()); }
  bool MaxPopulation() const { return GetTroopCount() >= maxNumberOfTroop; }
  void UpdateInfo() const;

  void StartFormation();
  void EndFormating();

private:
  void HandleSelectBuilding();
  void MofifyFormationData() const;

  std::vector<Ref<PVPBuilding>> buildings;
  Ref<PVPBuilding> currentSelect;
  Ref<Node> defendPosition;
  Grid gridTiles;
  FormationDrag drag;
};

} // namespace brixo::ZAV::PVP
