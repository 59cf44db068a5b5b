#pragma once

#include <functional>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "game/common/DataManager.h"
#include "game/common/UserData.h"
#include "game/pvp/rules/Army.h"
#include "sdk/core/StoredInt.h"

namespace brixo::ZAV::PVP {

class GridManager;
class PVPBattle;
class PVPBuildingManager;
class PVPCameraController;
class PVPTroopContainerSO;
class PVPTutorial;
class PVPUIManager;
class ServerSession;

/// The base takes taps and drags only at `HOME`.
enum class PVPState { HOME, BATTLE };

/// The end of a battle. Both records already hold what it left of them.
struct BattleResult {
  /// The player's army before the battle.
  const Army& troops;
  const UserData& targetData;
  int moneywin;
  bool isWin;
};

/// The root of the PvP mode. It moves between home and battle, and saves and pushes each change of the player's base.
class PVPManager : public Component {
public:
  /// The tutorial's step, or -1 once it is over.
  static constexpr StoredInt PVPTutorialFlag{"pvp_tutorial_new"};
  /// 1 once a battle has ended.
  static constexpr StoredInt PVPFirstMatch{"pvp_first_match"};

  Ref<PVPUIManager> uiManager;
  Ref<PVPBuildingManager> buildingManager;
  Ref<PVPBattle> battle;
  Ref<PVPTutorial> tutorial;
  Ref<PVPCameraController> cameraController;
  Ref<GridManager> gridManager;
  /// Outlives the mode.
  ServerSession* server = nullptr;
  PVPState state = PVPState::HOME;
  /// With the number of the player's troops.
  Event<int> onModifiedTeam;
  Event<> onBoughtTroop;

  static constexpr auto fields() {
    return Fields{FIELD(uiManager), FIELD(buildingManager),  FIELD(battle),
                  FIELD(tutorial),  FIELD(cameraController), FIELD(gridManager)};
  }

  void Initialize(ServerSession& session);
  /// On every entry.
  void Active();

  static bool isTutorialRunning() { return PVPTutorialFlag != -1; }
  /// Does nothing once the tutorial is over.
  void advanceTutorial();

  void StartMatchMaking();
  void StartBattle(UserData target);
  void FinishBattle(const BattleResult& result);
  void BackToHome();
  bool hasFallen() const { return !reviveTroops.empty(); }
  /// Brings the army of before the last battle back, once.
  void Revive();

  void OnUpgradeBuilding(BuildingInfo info);
  void OnBuyAlly(int troopID, int index);
  void OnFinishFormation(Army troopInfos);
  void Delay(float duration, std::function<void()> callback);

private:
  static constexpr StoredInt firstTime{"pvp_my_ftxs"};

  void onUpdate() override;
  void settleTutorial();
  void openBattle();
  void returnHome();
  void showHome();
  void CheckShowRevivePopup();
  void reloadOwnBase();
  void announceTeam();
  /// Sets the power of the saved army, saves and pushes.
  void commitArmy(int flagPush);
  PVPData& savedBase() const { return dataManager->userDataObj.battle; }
  const PVPTroopContainerSO& catalogue() const;

  Ref<DataManager> dataManager;
  bool canRevive = false;
  /// False while the plots hold a rival's buildings.
  bool showsOwnBase = false;
  Army reviveTroops;
};

} // namespace brixo::ZAV::PVP
