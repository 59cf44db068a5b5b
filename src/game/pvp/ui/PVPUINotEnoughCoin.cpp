/*
 * Raises a popup over a dimming backdrop; one button just hides the panel, the other opens the
 * shop first.
 */
#include "game/pvp/ui/PVPUINotEnoughCoin.h"

#include "engine/content/Register.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUINotEnoughCoin);

void PVPUINotEnoughCoin::onCreate() {
  closeButton->onClick([this] { Close(); });
  shopButton->onClick([this] { GoShop(); });
}

void PVPUINotEnoughCoin::Show() {
  node().show();
  // Starting from clear lets the fade play in full at each opening.
  bg->color.a = 0;
  bg->fadeTo(0.5f, 0.5f);
  slideIn(*popup, Edge::Top, 0.5f).ease(Ease::BackOut);
}

void PVPUINotEnoughCoin::GoShop() {
  PVPUIManager::OpenShop();
  Close();
}

} // namespace brixo::ZAV::PVP
