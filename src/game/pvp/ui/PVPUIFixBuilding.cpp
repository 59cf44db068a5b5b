/*
 * Offers the repair of the broken building given to Show, and closes the whole building panel once
 * it succeeds.
 */
#include "game/pvp/ui/PVPUIFixBuilding.h"

#include "engine/content/Register.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPUIBuldingPanel.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIFixBuilding);

void PVPUIFixBuilding::Initialize(PVPManager& mode) {
  manager = mode;
  fixButton->onClick([this] { FixBuilding(); });
  closeButton->onClick([this] { Close(); });
}

void PVPUIFixBuilding::Show(PVPBuilding& selected) {
  node().show();
  building = selected;
  nameText->text = building->title();
  // Read once for each showing; Reload paints this kept value and does not ask the building again.
  price = building->GetFixPrice();
  Reload();
}

void PVPUIFixBuilding::Reload() { showPrice(*priceText, price); }

// The repair runs through Upgrade; on false the offer stays open beneath the notice.
void PVPUIFixBuilding::FixBuilding() { building->Upgrade() ? Close() : manager->uiManager->NotEnoughCoin(); }

void PVPUIFixBuilding::Close() { manager->uiManager->homeScreen->buldingPanel->Close(); }

} // namespace brixo::ZAV::PVP
