/*
 * Leads the PvP mode from home through matchmaking and battle and back again. StartBattle and
 * BackToHome change screens behind a transition, so their second halves, openBattle and
 * returnHome, run later from callbacks. Changes to the player's army end in commitArmy, which
 * keeps the power, the save and the server in step. state switches as soon as a move begins, while
 * showsOwnBase follows the base that is actually loaded, so the two can differ for a while.
 */
#include "game/pvp/PVPManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"
#include "game/common/UIManager.h"
#include "game/common/Utilities.h"
#include "game/pvp/PVPBattle.h"
#include "game/pvp/PVPCameraController.h"
#include "game/pvp/Sides.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/grid/GridManager.h"
#include "game/pvp/server/BasePusher.h"
#include "game/pvp/server/ServerSession.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/ui/PVPBattleScreen.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPRevivePopup.h"
#include "game/pvp/ui/PVPTutorial.h"
#include "game/pvp/ui/PVPUIDefeat.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PVPUIMatchMaking.h"
#include "game/pvp/ui/PVPUINotEnoughCoin.h"
#include "game/pvp/ui/PVPUIRank.h"
#include "game/pvp/ui/PVPUIVictory.h"

namespace brixo::ZAV::PVP {
namespace {

void playHomeMusic() { AudioManager::Instance()->PlayMusic("BGMHomeTown", 0.5f, true); }

} // namespace

REGISTER_COMPONENT(PVPManager);

void PVPManager::Initialize(ServerSession& session) {
  server = &session;
  dataManager = DataManager::Instance();
  uiManager->Initialize(*this);
  buildingManager->Initialize(*this);
  // Comes after the building manager, whose troopContainer the battle reads in its Initialize.
  battle->Initialize(*this);
}

void PVPManager::Active() {
  settleTutorial();
  playHomeMusic();
  state = PVPState::HOME;
  node().show();
  showHome();
  cameraController->fitBase();
  reloadOwnBase();
}

void PVPManager::settleTutorial() {
  // A saved building, a stored step other than 0 or an earlier start is enough to end the
  // tutorial. Since firstTime is set on the first run, the gift below is given once, and a
  // tutorial left halfway is not resumed on the next entry.
  if (!savedBase().buildingInfos.empty() || PVPTutorialFlag != 0 || firstTime != 0) {
    tutorial->node().hide();
    PVPTutorialFlag = -1;
    return;
  }
  firstTime = 1;
  tutorial->ActiveTutorial();
  DataManager::AddGold(5000, 0, "gift");
}

void PVPManager::advanceTutorial() {
  if (isTutorialRunning()) tutorial->NextStep();
}

void PVPManager::onUpdate() {
  if (PVPUIRank::isActive) return;
  if (state != PVPState::HOME) return battle->UpdateLogic();
  // BackToHome sets HOME before the transition has run, when the rival's base may still be loaded;
  // the flag keeps the player from working on it.
  if (showsOwnBase) buildingManager->UpdateLogic();
}

void PVPManager::StartMatchMaking() {
  state = PVPState::BATTLE;
  cameraController->LockCamera(true);
  uiManager->matchMakingUI->StartFinding(dataManager->userDataObj, buildingManager->GetTotalPower());
}

void PVPManager::StartBattle(UserData target) {
  logLine("checkpvp: GetRevals b0");
  PVPData& base = target.battle;
  // A rival without a placeable troop would lose the moment the fight starts, so one troop with id
  // 1 at index 3 is added.
  if (placeable(base.troopInfos, catalogue(), gridManager->tileCount()).empty()) {
    base.troopInfos.push_back({.id = 1, .index = 3});
    base.power = powerOf(base.troopInfos, catalogue());
  }
  // base refers into target, so it must not be used after this move.
  battle->SetUpBattle(std::move(target), dataManager->userDataObj);
  uiManager->homeScreen->Hide();
  Delay(3, [this] {
    uiManager->matchMakingUI->SetActive(false);
    // The transition belongs to the game's own UI manager, not to this mode, hence the guard on
    // this around the callback.
    UIManager::Instance()->transition->TransitionPaper(1, guarded(this, [this] { openBattle(); }));
  });
}

void PVPManager::openBattle() {
  showsOwnBase = false;
  cameraController->fitBase();
  cameraController->LockCamera(false);
  uiManager->battleScreen->Show();
  battle->PrepareBattle();
}

void PVPManager::FinishBattle(const BattleResult& result) {
  // The result holds references into the battle, so the army is copied here, and the delayed
  // callback below captures plain values only.
  reviveTroops = result.troops;
  // The battle has already reduced the saved army; this stores the losses without waiting for the
  // result panel.
  commitArmy(pushInTurn);
  canRevive = !result.isWin;
  Delay(3, [this, isWin = result.isWin, prize = result.moneywin] {
    isWin ? uiManager->victoryPanel->Active(prize) : uiManager->defeatPanel->Active();
  });
  const UserData& rival = result.targetData;
  if (rival.userId != Utilities::BOTID)
    server->UpdateBattle(result.isWin, rival, savedBase().power, rival.battle.power);
  // After the report, which tells the gold that the player took into the battle.
  if (result.isWin) uiManager->victoryPanel->Settle(result.moneywin);
  PVPFirstMatch = 1;
}

void PVPManager::BackToHome() {
  state = PVPState::HOME;
  uiManager->node().hide();
  UIManager::Instance()->transition->TransitionPaper(1, guarded(this, [this] { returnHome(); }));
}

void PVPManager::returnHome() {
  AudioManager::Instance()->StopAll();
  playHomeMusic();
  // The rival's troops must go before reloadOwnBase fills the same building manager with the
  // player's.
  battle->ClearBattle();
  showHome();
  cameraController->SetFollow({}, false);
  cameraController->fitBase();
  CheckShowRevivePopup();
  reloadOwnBase();
}

void PVPManager::showHome() {
  uiManager->node().show();
  uiManager->OnBackHome();
  uiManager->notEnoughCoin->Close();
}

void PVPManager::CheckShowRevivePopup() {
  // The exchange uses the offer up, so one defeat brings the popup once. It asks half the army's
  // price, so 3000 becomes 1500.
  if (std::exchange(canRevive, false)) uiManager->homeScreen->revivePopup->Show(priceOf(reviveTroops, catalogue()) / 2);
}

void PVPManager::Revive() {
  if (!hasFallen()) return;
  // Replaces the saved army as a whole, rather than adding to it. Emptying reviveTroops makes
  // hasFallen false, which stops a second call.
  savedBase().troopInfos = std::exchange(reviveTroops, {});
  reloadOwnBase();
  commitArmy(pushAtOnce);
}

void PVPManager::OnUpgradeBuilding(BuildingInfo info) {
  std::vector<BuildingInfo>& buildings = savedBase().buildingInfos;
  const auto isSame = [&](const BuildingInfo& saved) { return saved.id == info.id; };
  // A first upgrade adds the record, and a later one overwrites it below, so an id is not added
  // twice.
  if (std::ranges::none_of(buildings, isSame)) buildings.push_back(info);
  std::ranges::replace_if(buildings, isSame, info);
  dataManager->SaveData();
  server->checkPushDataBattle(pushAtOnce);
}

void PVPManager::OnBuyAlly(int troopID, int index) {
  savedBase().troopInfos.push_back({troopID, index});
  commitArmy(pushInTurn);
  announceTeam();
  onBoughtTroop.raise();
}

void PVPManager::OnFinishFormation(Army troopInfos) {
  savedBase().troopInfos = std::move(troopInfos);
  commitArmy(pushInTurn);
}

void PVPManager::Delay(float duration, std::function<void()> callback) {
  startRoutine(countDown(duration, std::move(callback)));
}

void PVPManager::reloadOwnBase() {
  // Loading comes before the flag, so that onUpdate works on the player's base only once it is in
  // place.
  buildingManager->Reload(dataManager->userDataObj, ownColor);
  showsOwnBase = true;
  announceTeam();
}

void PVPManager::announceTeam() { onModifiedTeam.raise(static_cast<int>(savedBase().troopInfos.size())); }

void PVPManager::commitArmy(int flagPush) {
  // Only troops that can be placed count towards the power; the saved list itself keeps the
  // others.
  savedBase().power = powerOf(placeable(savedBase().troopInfos, catalogue(), gridManager->tileCount()), catalogue());
  dataManager->SaveData();
  server->checkPushDataBattle(flagPush);
}

const PVPTroopContainerSO& PVPManager::catalogue() const { return *buildingManager->troopContainer; }

} // namespace brixo::ZAV::PVP
