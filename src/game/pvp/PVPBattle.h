#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/common/UserData.h"
#include "game/pvp/grid/FormationDrag.h"
#include "game/pvp/grid/GridManager.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPCombatState.h"
#include "game/pvp/troops/TroopField.h"

namespace brixo::ZAV::PVP {

class GridTile;
class PVPManager;
class PVPTroopContainerSO;

/// One attack of the player on a rival's base, from the formation to what the result does to both records.
class PVPBattle : public Component {
public:
  static constexpr int Team1ID = 1, Team2ID = 2;
  enum class Phase { SetUp, Prepared, Fighting, Finished };

  Phase battleState = Phase::SetUp;
  bool isFormating = false;

  static constexpr auto fields() {
    return Fields{FIELD(spawnAnchor), FIELD(cameraAnchor), FIELD(grid), FIELD(myTroops), FIELD(targerTroops)};
  }

  void Initialize(PVPManager& mode);
  /// `own` is the live save record.
  void SetUpBattle(UserData rival, UserData& own);
  void PrepareBattle();
  void StartFormation();
  /// Swaps stay in force either way.
  void EndFormating(bool isApply);
  void UpdateLogic();
  void StartFight();
  void ClearBattle();
  Ref<GridTile> GetTile(int index) const { return tileAt(grid, index); }

private:
  void OnTroopDie();
  void Win();
  void Lose();

  Ref<PVPManager> manager;
  UserData target;
  UserData* myData = nullptr;
  Ref<Node> spawnAnchor, cameraAnchor;
  Grid grid;
  /// Each troop holds on to the other side's list.
  TroopList myTroops, targerTroops;
  TroopField myField, targetField;
  /// The army before the battle, for the offer to revive it.
  Army troopsHas;
  const PVPTroopContainerSO* troopContainer = nullptr;
  FormationDrag drag;
  Subscription troopDied;
};

} // namespace brixo::ZAV::PVP
