/*
 * Shows the notice by sliding its popup up from below the screen, and hides it when the close
 * button is clicked.
 */
#include "game/pvp/ui/PVPUINoConnection.h"

#include "engine/content/Register.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUINoConnection);

void PVPUINoConnection::onStart() {
  close->onClick([this] { Close(); });
}

void PVPUINoConnection::Show() {
  node().show();
  slideIn(*popup, Edge::Bottom, 0.5f).ease(Ease::QuartOut);
}

} // namespace brixo::ZAV::PVP
