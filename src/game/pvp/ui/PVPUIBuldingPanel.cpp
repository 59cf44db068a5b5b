/*
 * Chooses what a selected building shows: the build offer at level 0, the repair offer if broken,
 * otherwise the centre's panel or the troop shop. Show hides the three inner panels first, so one
 * left from an earlier selection cannot stay up. Build turns the offer into the fitting panel, and
 * Close ends the selection and brings the home screen back.
 */
#include "game/pvp/ui/PVPUIBuldingPanel.h"

#include "engine/content/Register.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPUIBuildingInfo.h"
#include "game/pvp/ui/PVPUICenterBuilding.h"
#include "game/pvp/ui/PVPUIFixBuilding.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIBuldingPanel);

void PVPUIBuldingPanel::Initialize(PVPManager& mode) {
  manager = mode;
  for (const Ref<Button>& button : closeBtns) button->onClick([this] { Close(); });
  buildBtn->onClick([this] { Build(); });
  buildingInfo->Initialize(mode);
  fixBuilding->Initialize(mode);
  centerBuilding->Initialize(*mode.buildingManager);
  node().hide();
}

void PVPUIBuldingPanel::Show(PVPBuilding& selected) {
  manager->advanceTutorial();
  building = selected;
  buildingInfo->Hide();
  centerBuilding->node().hide();
  fixBuilding->node().hide();
  building->level > 0 ? showBuilt() : BuildPopup();
  node().show();
}

void PVPUIBuldingPanel::BuildPopup() {
  buildPopup->show();
  nameText->text = building->title();
  showPrice(*priceText, building->GetUpgradePrice());
  // The enum value serves as the index, so it must stay within 0 to 3 and match the order of
  // pitches.
  for (const Ref<Node>& pitch : pitches) pitch->setShown(pitch == pitches[static_cast<size_t>(building->buildingName)]);
}

void PVPUIBuldingPanel::showBuilt() {
  buildPopup->hide();
  // Tested before the name, so a broken centre gets the repair offer too.
  if (building->isBroken) return fixBuilding->Show(*building);
  building->buildingName == BuildingName::CENTER ? centerBuilding->Show(*building) : buildingInfo->Show(*building);
}

void PVPUIBuldingPanel::Build() {
  if (!building->Upgrade()) return manager->uiManager->NotEnoughCoin();
  manager->advanceTutorial();
  showBuilt();
}

void PVPUIBuldingPanel::Close() {
  // Keeps a repeated close from advancing the tutorial twice.
  if (!node().isShown()) return;
  node().hide();
  manager->buildingManager->Deselect();
  manager->uiManager->homeScreen->Show();
  manager->advanceTutorial();
}

} // namespace brixo::ZAV::PVP
