/*
 * Shows the centre's level with the base's troop count and power, and upgrades it. Figures are
 * read from the building and its manager at each Refresh, so they change on Show or after an
 * upgrade, not by themselves.
 */
#include "game/pvp/ui/PVPUICenterBuilding.h"

#include "engine/content/Register.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPUIBuldingPanel.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUICenterBuilding);

void PVPUICenterBuilding::Initialize(PVPBuildingManager& base) {
  buildingManager = base;
  closeButtons->onClick([this] { Close(); });
  upgradeButton->onClick([this] { Upgrade(); });
}

void PVPUICenterBuilding::Show(PVPBuilding& selected) {
  node().show();
  building = selected;
  Refresh();
}

void PVPUICenterBuilding::Refresh() {
  showLevel(*building, *levelText, *upgradeButton, *priceText);
  // Three troops with room for eight read "POPULATION: 3/8".
  populationText->text =
      fmt::format("POPULATION: {}/{}", buildingManager->GetTroopCount(), buildingManager->maxNumberOfTroop);
  powerText->text = fmt::format("POWER: {}", buildingManager->GetTotalPower());
}

void PVPUICenterBuilding::Upgrade() {
  building->Upgrade() ? Refresh() : buildingManager->manager->uiManager->NotEnoughCoin();
}

// Goes through the outer panel, which also deselects the building and shows the home screen;
// hiding this node alone would do neither.
void PVPUICenterBuilding::Close() { buildingManager->manager->uiManager->homeScreen->buldingPanel->Close(); }

} // namespace brixo::ZAV::PVP
