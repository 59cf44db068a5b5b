/*
 * Runs one attack: SetUpBattle takes both records, PrepareBattle builds the armies, StartFight
 * sets them going, and deaths lead to OnTroopDie, which decides the end. The phase guards that
 * path, so deaths count only while the fight is on. Win and Lose rewrite both records before they
 * hand the result to the mode's manager. ClearBattle then removes the troops and shots.
 */
#include "game/pvp/PVPBattle.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/pvp/PVPCameraController.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/Sides.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/grid/GridTile.h"
#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/rules/Settlement.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/ui/PVPBattleScreen.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo::ZAV::PVP {
namespace {

void enlist(const TroopList& troops, int teamID, const TroopList& enemies) {
  for (const Ref<PVPTroop>& troop : troops) {
    troop->SetTeam(teamID);
    troop->PrepareForBattle(enemies);
  }
}

/// Each side's troops stand in a field of their own, in which the other side looks for its targets.
void takeTheField(const TroopList& troops, TroopField& side, const TroopField& enemies) {
  side.fill(troops);
  for (int slot = 0; slot < std::ssize(troops); ++slot)
    troops[static_cast<size_t>(slot)]->takePlace(side, slot, enemies);
}

void celebrate(const TroopList& winners) {
  for (const Ref<PVPTroop>& troop : winners) {
    if (troop->isActive) troop->Celebrate();
  }
}

void announce(const std::string& event, std::string_view sound) {
  FIRhelper::logEvent(event);
  AudioManager::Instance()->StopMusic("BattleCry");
  playSound(sound);
}

} // namespace

REGISTER_COMPONENT(PVPBattle);

void PVPBattle::Initialize(PVPManager& mode) {
  manager = mode;
  grid = manager->gridManager->GenerateGrid(*spawnAnchor);
  troopContainer = manager->buildingManager->troopContainer;
  // The event belongs to the troop class, not to one troop, so this single subscription hears the
  // deaths of both sides.
  troopDied = PVPTroop::onTroopDie.subscribe([this](int) { OnTroopDie(); });
}

void PVPBattle::SetUpBattle(UserData rival, UserData& own) {
  battleState = Phase::SetUp;
  target = std::move(rival);
  // Win and Lose write through this pointer into the live record, whereas target is the battle's
  // own copy of the rival.
  myData = &own;
  manager->uiManager->battleScreen->SetInfo(target);
}

void PVPBattle::PrepareBattle() {
  logLine("checkpvp: PrepareBattle");
  AudioManager::Instance()->StopAll();
  AudioManager::Instance()->PlayMusic("BGMBattle", 0.7f, true);
  battleState = Phase::Prepared;

  manager->buildingManager->Reload(target, rivalColor);
  // After the reload the building manager holds the rival's base, so its myTroops are the
  // defenders here.
  targerTroops = manager->buildingManager->myTroops;
  // Copied before the fight, since both outcomes overwrite the saved army.
  troopsHas = myData->battle.troopInfos;
  logLine("checkpvp: PrepareBattle troops={}", troopsHas.size());
  myTroops = placeArmy(troopsHas, *troopContainer, grid, node(), ownColor);
  // Both lists must be complete by now, since each side is handed the other's.
  enlist(myTroops, Team1ID, targerTroops);
  logLine("checkpvp: PrepareBattle rivals={}", targerTroops.size());
  enlist(targerTroops, Team2ID, myTroops);

  manager->cameraController->frameField(*cameraAnchor, false);
  showTiles(grid, false);
}

void PVPBattle::StartFormation() {
  showTiles(grid, true);
  // The lock keeps a drag on the grid from panning the view as well; EndFormating lifts it through
  // UnFollow.
  manager->cameraController->frameField(*spawnAnchor, true);
  isFormating = true;
}

void PVPBattle::EndFormating(bool) {
  isFormating = false;
  showTiles(grid, false);
  manager->cameraController->UnFollow();
}

void PVPBattle::UpdateLogic() {
  if (isFormating) drag.HandleFormation(*manager->cameraController, myTroops);
}

void PVPBattle::StartFight() {
  battleState = Phase::Fighting;
  FIRhelper::logEvent("pvp_battle_started");
  manager->cameraController->SetFollow(cameraAnchor->position(), false);
  AudioManager::Instance()->PlayMusic("BattleCry", 0.5f, false);
  for (const Ref<PVPTroop>& troop : myTroops) troop->StartFight();
  for (const Ref<PVPTroop>& troop : targerTroops) troop->StartFight();
  // This call passes targetField on before the next one has filled it.
  takeTheField(myTroops, myField, targetField);
  takeTheField(targerTroops, targetField, myField);
  // A side without troops has no death to end the fight.
  OnTroopDie();
}

void PVPBattle::OnTroopDie() {
  // Win and Lose leave the phase at Finished, so a later death cannot settle the battle twice.
  if (battleState != Phase::Fighting) return;
  // The player's side is tested first: with nobody left on either side the battle counts as lost.
  if (std::ranges::none_of(myTroops, isFighting)) return Lose();
  const auto defenders = std::ranges::count_if(targerTroops, isFighting);
  manager->uiManager->battleScreen->showPopulation(defenders);
  if (defenders == 0) Win();
}

void PVPBattle::Win() {
  battleState = Phase::Finished;
  announce("pvp_battle_win", "BattleCheer");
  celebrate(myTroops);
  std::vector<Veteran> attackers;
  for (const Ref<PVPTroop>& troop : myTroops) attackers.push_back({troop->info(), troop->isActive});
  myData->battle.troopInfos = survivorsOf(attackers);

  const Army defenders = armyOf(targerTroops);
  // Runs before FinishBattle, so that the result carries the rival's record as the attack left it.
  plunder(target, defenders, *troopContainer);
  manager->FinishBattle(
      {.troops = troopsHas, .targetData = target, .moneywin = priceOf(defenders, *troopContainer), .isWin = true});
}

void PVPBattle::Lose() {
  battleState = Phase::Finished;
  announce("pvp_battle_lose", "CasualLose");
  celebrate(targerTroops);
  // The army that set out is still in troopsHas, which goes into the result for the revival.
  myData->battle.troopInfos.clear();
  target.battle.troopInfos = armyOf(targerTroops);
  // Power is derived from the army, so it has to be worked out again once the list is replaced.
  target.battle.power = powerOf(target.battle.troopInfos, *troopContainer);
  manager->FinishBattle({.troops = troopsHas, .targetData = target, .moneywin = 0, .isWin = false});
}

void PVPBattle::ClearBattle() {
  for (const Ref<PVPProjectile>& shot : manager->node().allBelow<PVPProjectile>(Among::All)) shot->node().destroyNow();
  disband(myTroops);
  disband(targerTroops);
  // PrepareBattle assigned targerTroops from this list, so both are disbanded.
  disband(manager->buildingManager->myTroops);
  myField.clear();
  targetField.clear();
}

} // namespace brixo::ZAV::PVP
