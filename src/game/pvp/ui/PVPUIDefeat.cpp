/*
 * Fades the defeat screen in, and leaves for home through an interstitial.
 */
#include "game/pvp/ui/PVPUIDefeat.h"

#include "engine/content/Register.h"
#include "game/common/AdOffers.h"
#include "game/pvp/PVPManager.h"
#include "sdk/core/GameRes.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIDefeat);

void PVPUIDefeat::Initialize(PVPManager& mode) {
  manager = mode;
  continueButton->onClick([this] { Continue(); });
}

void PVPUIDefeat::Active() {
  node().show();
  // Reset at each showing, since the last fade left it at 1 and nothing would seem to fade.
  canvasGroup->alpha = 0;
  canvasGroup->fadeTo(1, 0.5f);
}

void PVPUIDefeat::Continue() {
  showInterstitial("continue", GameRes::GetLevel(Level_type::Common));
  manager->BackToHome();
}

} // namespace brixo::ZAV::PVP
