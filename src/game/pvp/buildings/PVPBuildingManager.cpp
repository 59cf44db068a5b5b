/*
 * Fills a base from a user's record and runs its two modes at home, choosing a building by tap and
 * rearranging the troops by drag. Initialize must come first, since it makes the grid that later
 * calls to Reload fill again. The tiles and myTroops describe the same troops, so placing, buying
 * and disbanding have to change both. UpdateLogic gives the frame's input to one mode only, as
 * isFormating says.
 */
#include "game/pvp/buildings/PVPBuildingManager.h"

#include <algorithm>
#include <optional>

#include "engine/content/Register.h"
#include "engine/physics/Area.h"
#include "engine/physics/Physics.h"
#include "game/pvp/Layers.h"
#include "game/pvp/PVPCameraController.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/grid/GridTile.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPTutorial.h"
#include "game/pvp/ui/PVPUIManager.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPBuildingManager);

void PVPBuildingManager::Initialize(PVPManager& mode) {
  manager = mode;
  gridTiles = manager->gridManager->GenerateGrid(*defendPosition);
  for (const Ref<PVPBuilding>& building : buildings) building->Initialize(*this);
}

void PVPBuildingManager::Reload(const UserData& userData, Color color) {
  for (const Ref<PVPBuilding>& building : buildings) building->ReloadBuilding(userData.battle.buildingInfos, color);
  // The old troops go first, because their destruction frees the tiles. Otherwise a tile that the
  // new army leaves unused would still hold an old troop.
  disband(myTroops);
  myTroops = placeArmy(userData.battle.troopInfos, *troopContainer, gridTiles, *troopHolder, color);
  for (const Ref<PVPTroop>& troop : myTroops) troop->turnTo({-1, 0});
  // Comes last, since the cap is set while the centre reloads and the power is summed from the new
  // troops.
  UpdateInfo();
}

void PVPBuildingManager::UpdateLogic() {
  isFormating ? drag.HandleFormation(*manager->cameraController, myTroops) : HandleSelectBuilding();
}

void PVPBuildingManager::HandleSelectBuilding() {
  PVPCameraController& camera = *manager->cameraController;
  const std::optional<Vec2> press = camera.worldPress();
  // While a building is selected, further taps do nothing until Deselect clears currentSelect.
  if (!press || currentSelect) return;
  const Ref<Area> hit = physics().areaAt(*press, 1u << buildingLayer);
  const Ref<PVPBuilding> building = hit ? hit->node().findAbove<PVPBuilding>() : nullptr;
  if (!building || (PVPManager::isTutorialRunning() && !manager->tutorial->expects(building->buildingName))) return;

  currentSelect = building;
  manager->uiManager->homeScreen->OnSelectBuilding(*building);
  camera.SetFollow(building->node().position(), true);
  camera.SetOrthoSize(15, 0.5f);
}

void PVPBuildingManager::Deselect() {
  currentSelect = nullptr;
  manager->cameraController->UnFollow();
}

// Needs a free tile. The slot is taken before the troop has walked there, so a second purchase in
// the meantime gets the next tile.
void PVPBuildingManager::OnSpawnTroop(PVPTroop& troop) {
  GridTile& tile = *GetTile();
  tile.SetSlot(troop);
  troop.SetDestionation(tile.position());
  myTroops.emplace_back(troop);
  manager->OnBuyAlly(troop.id, tile.index);
  UpdateInfo();
}

Ref<GridTile> PVPBuildingManager::GetTile() const {
  // Takes the lowest free index, so with tiles 0, 1 and 3 held the answer is 2. Null when the grid
  // is full.
  const auto tile = std::ranges::find_if(gridTiles, [](const Ref<GridTile>& each) { return each->IsEmpty(); });
  return tile == gridTiles.end() ? nullptr : *tile;
}

void PVPBuildingManager::UpdateInfo() const {
  manager->uiManager->SetPowerText(GetTotalPower());
  manager->uiManager->SetTroopText(GetTroopCount(), maxNumberOfTroop);
}

void PVPBuildingManager::StartFormation() {
  showTiles(gridTiles, true);
  manager->cameraController->frameField(*defendPosition, true);
  isFormating = true;
}

void PVPBuildingManager::EndFormating() {
  isFormating = false;
  showTiles(gridTiles, false);
  // Reads the army from the troops themselves, whose indexes were brought up to date by SetSlot at
  // each drop.
  MofifyFormationData();
  manager->cameraController->UnFollow();
}

void PVPBuildingManager::MofifyFormationData() const { manager->OnFinishFormation(armyOf(myTroops)); }

} // namespace brixo::ZAV::PVP
