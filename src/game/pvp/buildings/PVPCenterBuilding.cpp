/*
 * Keeps the base's troop cap in step with this building's level, after a reload as after an
 * upgrade.
 */
#include "game/pvp/buildings/PVPCenterBuilding.h"

#include "engine/content/Register.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/buildings/PVPBuildingObject.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPCenterBuilding);

void PVPCenterBuilding::ReloadBuilding(const std::vector<BuildingInfo>& buildingInfos, Color color) {
  PVPBuilding::ReloadBuilding(buildingInfos, color);
  applyCap();
}

bool PVPCenterBuilding::Upgrade() {
  const bool isUpgraded = PVPBuilding::Upgrade();
  // Follows the base call, which may change the level, and precedes UpdateInfo, which shows the
  // cap.
  applyCap();
  if (isUpgraded) buildingManager->UpdateInfo();
  return isUpgraded;
}

// Level 3 allows 36 troops.
void PVPCenterBuilding::applyCap() { buildingManager->maxNumberOfTroop = level * 12; }

} // namespace brixo::ZAV::PVP
