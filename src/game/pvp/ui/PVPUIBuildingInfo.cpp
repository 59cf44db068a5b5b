/*
 * Lists the troops a building sells and lets the player upgrade it. Show binds the building,
 * Refresh fills a row for each entry of its container, and refreshPrices repaints what depends on
 * gold. Rows are copied from a template when more are needed and are then reused.
 */
#include "game/pvp/ui/PVPUIBuildingInfo.h"

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/pvp/ui/PVPTutorial.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PVPUITroopInfo.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIBuildingInfo);

void PVPUIBuildingInfo::Initialize(PVPManager& mode) {
  manager = mode;
  upgradeButton->onClick([this] { Upgrade(); });
  ensureRows(5);
  // Needs ensureRows first, because front() on an empty vector is undefined.
  manager->tutorial->targetButtons[PVPTutorial::BuyTroop] = uiTroopInfos.front()->buyButton->node();
}

void PVPUIBuildingInfo::ensureRows(size_t count) {
  while (uiTroopInfos.size() < count) uiTroopInfos.emplace_back(copyOf(rowTemplate, {.parent = holder}))->Initialize();
}

void PVPUIBuildingInfo::Show(PVPBuilding& selected) {
  node().show();
  building = selected;
  nameText->text = building->title();
  Refresh();
}

void PVPUIBuildingInfo::Refresh() {
  const auto& entries = building->container->troopInfos;
  ensureRows(entries.size());
  for (size_t i = 0; i < uiTroopInfos.size(); ++i) {
    // Spare rows are hidden, not removed: with five rows and three entries, the last two hide.
    i < entries.size() ? uiTroopInfos[i]->UpdateInfo(*building, *entries[i]) : uiTroopInfos[i]->Hide();
  }
  refreshPrices();
}

void PVPUIBuildingInfo::refreshPrices() {
  shownGold = DataManager::Gold();
  showLevel(*building, *levelText, *upgradeButton, *upgradePriceText);
  for (const Ref<PVPUITroopInfo>& row : uiTroopInfos) row->Refresh();
}

void PVPUIBuildingInfo::onUpdate() {
  // Compares with the gold last painted, so the prices are redone only when it changes.
  if (DataManager::Gold() != shownGold) refreshPrices();
}

void PVPUIBuildingInfo::Upgrade() { building->Upgrade() ? Refresh() : manager->uiManager->NotEnoughCoin(); }

} // namespace brixo::ZAV::PVP
