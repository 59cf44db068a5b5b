/*
 * Shows a building as its base's record describes it, and sells the player repairs, levels and
 * troops. ReloadBuilding serves both the player's base and a rival's, told apart by colour.
 * Purchases test the gold before taking it, then pass the change on to be saved.
 */
#include "game/pvp/buildings/PVPBuilding.h"

#include <algorithm>
#include <stdexcept>

#include "base/Random.h"
#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/Sides.h"
#include "game/pvp/buildings/PVPAlchemist.h"
#include "game/pvp/buildings/PVPBarracks.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/buildings/PVPBuildingObject.h"
#include "game/pvp/buildings/PVPGiantCamp.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/ui/PVPUIManager.h"

namespace brixo::ZAV::PVP {
namespace {

void pay(int price) { DataManager::AddGold(-price, 0, "upgrade_bulding"); }

} // namespace

REGISTER_COMPONENT(PVPBuilding);
REGISTER_COMPONENT(PVPBarracks);
REGISTER_COMPONENT(PVPGiantCamp);
REGISTER_COMPONENT(PVPAlchemist);

void PVPBuilding::Initialize(PVPBuildingManager& base) { buildingManager = base; }

void PVPBuilding::ReloadBuilding(const std::vector<BuildingInfo>& buildingInfos, Color color) {
  // Without a matching record the defaults of BuildingInfo stand; if an id occurs twice, the later
  // one wins.
  BuildingInfo record;
  for (const BuildingInfo& info : buildingInfos) {
    if (info.id == id) record = info;
  }
  // The level becomes part of the model's path, so a record out of range is pulled back to 0 to
  // maxLevel.
  level = std::clamp(record.level, 0, maxLevel);
  isBroken = record.isBroken != 0;
  teamColor = color;
  loadModel();
}

void PVPBuilding::loadModel() {
  if (buildingObject) buildingObject->node().destroyNow();
  // Level 0 has one model for all kinds of building; from level 1 on, the title picks the folder.
  const std::string path = level == 0 ? "Buildings/Base" : fmt::format("Buildings/{}/Level{}", title(), level);
  buildingObject = create<PVPBuildingObject>(path, {.parent = node()});
  buildingObject->Initialize(*this);
  buildingObject->SetColor(teamColor);
}

bool PVPBuilding::Upgrade() {
  // A broken building is only repaired and keeps its level; it takes another call to raise it.
  if (!(isBroken ? repair() : raiseLevel())) return false;
  // raiseLevel has replaced buildingObject by now, so the effect plays on the new model.
  buildingObject->playUpgrade();
  // Neither way leaves the building broken, hence the 0.
  buildingManager->manager->OnUpgradeBuilding({id, level, 0});
  return true;
}

bool PVPBuilding::repair() {
  if (DataManager::Gold() < GetFixPrice()) return false;
  pay(GetFixPrice());
  playSound("Upgrade");
  buildingObject->flames->hide();
  isBroken = false;
  return true;
}

bool PVPBuilding::raiseLevel() {
  if (DataManager::Gold() < GetUpgradePrice() || level == maxLevel) return false;
  playSound("Purchase");
  playSound("Upgrade");
  // Paid before the level goes up, so that the price tested above is the one taken.
  pay(GetUpgradePrice());
  ++level;
  loadModel();
  return true;
}

bool PVPBuilding::SpawnTroop(int troopId) {
  const Ref<PVPManager> manager = buildingManager->manager;
  const PVPTroopInfoSO* entry = container->GetTroopInfo(troopId);
  if (!entry) throw std::invalid_argument(fmt::format("{} sells no troop {}", title(), troopId));
  if (DataManager::Gold() < entry->price) {
    manager->uiManager->NotEnoughCoin();
    return false;
  }
  // A full base also returns true, though nothing is bought; false is kept for a lack of gold,
  // which is tested first.
  if (buildingManager->MaxPopulation()) {
    manager->uiManager->Notify("MAX POPULATION");
    return true;
  }
  playSound("Purchase");
  playSound(fmt::format("Shout{}", rng().range(1, 4)));
  DataManager::AddGold(-entry->price, 0, "");
  PVPTroop& troop = entry->recruit(buildingManager->troopHolder, ownColor);
  // The spawn point belongs to the current model, so it can change with the level.
  troop.node().setPosition(buildingObject->spawnPosition->position());
  buildingManager->OnSpawnTroop(troop);
  manager->advanceTutorial();
  return true;
}

} // namespace brixo::ZAV::PVP
