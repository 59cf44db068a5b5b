/*
 * Offers a paid or ad-funded revival and keeps the manager's state in step: Show sets BATTLE,
 * Close sets HOME. Both ways to revive pass isOnOffer first and end in Close, which clears isOpen,
 * so one showing yields one revival at most.
 */
#include "game/pvp/ui/PVPRevivePopup.h"

#include <string>
#include <utility>

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/common/AdOffers.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PanelParts.h"
#include "sdk/core/GameRes.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPRevivePopup);

void PVPRevivePopup::Initialize(PVPManager& mode) {
  manager = mode;
  closeBtn->onClick([this] { Close(); });
  watchAdButton->onClick([this] { WatchAd(); });
  reviveButton->onClick([this] { Revive(); });
}

void PVPRevivePopup::Show(int cost) {
  manager->state = PVPState::BATTLE;
  node().show();
  isOpen = true;
  price = cost;
  priceText->text = std::to_string(price);
  dim->fadeTo(0.7f, 0.5f);
  slideIn(*rect, Edge::Bottom, 1).ease(Ease::QuartOut);
}

bool PVPRevivePopup::isOnOffer() const { return isOpen && manager->hasFallen(); }

void PVPRevivePopup::Revive() {
  if (!isOnOffer()) return;
  if (DataManager::Gold() < price) return manager->uiManager->NotEnoughCoin();
  manager->Revive();
  DataManager::AddGold(-price, 0, "");
  Close();
}

void PVPRevivePopup::WatchAd() {
  if (!isOnOffer()) return;
  showRewarded("revive_troop", GameRes::LevelCommon(), this, [this] {
    // Tested again because time passes during the ad, and the popup may have been closed
    // meanwhile.
    if (!isOnOffer()) return;
    manager->Revive();
    Close();
  });
}

void PVPRevivePopup::Close() {
  // A second call during the slide out finds isOpen already false and leaves the state alone.
  if (!std::exchange(isOpen, false)) return;
  manager->state = PVPState::HOME;
  // Show's slide may still be running and would pull rect the other way.
  tween::stopAll(rect);
  dim->fadeTo(0, 0.5f);
  rect->slideTo(beyond(Edge::Top, *rect), 1).ease(Ease::QuartOut).then(this, [this] { node().hide(); });
}

} // namespace brixo::ZAV::PVP
