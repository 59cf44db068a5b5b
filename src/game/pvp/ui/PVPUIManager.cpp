/*
 * Sets up the PvP screens and serves the parts they share: the coin counter, the troop count,
 * short notices and the way to the shop. Initialize hands the manager to each screen that needs
 * it, and OnBackHome returns from any of them to home.
 */
#include "game/pvp/ui/PVPUIManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Group.h"
#include "game/common/CanvasFit.h"
#include "game/common/UIManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/ui/PVPBattleScreen.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPUIDefeat.h"
#include "game/pvp/ui/PVPUIMatchMaking.h"
#include "game/pvp/ui/PVPUINotEnoughCoin.h"
#include "game/pvp/ui/PVPUIRank.h"
#include "game/pvp/ui/PVPUIVictory.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPUIManager);

void PVPUIManager::Initialize(PVPManager& manager) {
  homeScreen->Initialize(manager);
  matchMakingUI->Initialize(manager);
  battleScreen->Initialize(manager);
  victoryPanel->Initialize(manager);
  defeatPanel->Initialize(manager);
  ranking->Initialize(manager);
  buyCoinButton->onClick(OpenShop);
  coins.follow(coinText);
  CanvasFit::keep(*canvasScaler);
}

void PVPUIManager::OnBackHome() {
  buyCoinButton->node().show();
  battleScreen->Hide();
  homeScreen->Show();
  matchMakingUI->SetActive(false);
  victoryPanel->Deactive();
  defeatPanel->Deactive();
}

void PVPUIManager::SetTroopText(int current, int max) { numberOfTroopText->text = fmt::format("{}/{}", current, max); }

void PVPUIManager::Notify(std::string content) {
  // Both old tweens must end before the label is reset, or they would go on moving and fading the
  // new message.
  t1.finish();
  t2.finish();
  notifyText->text = std::move(content);
  notifyText->color = {1, 0, 0, 1};
  Box& box = notifyText->node().get<Box>();
  Group& group = notifyText->node().get<Group>();
  // The last message ended at height 100 with alpha 0, so both are put back.
  box.setPosition({0, 0});
  group.alpha = 1;
  t1 = box.slideTo({0, 100}, 2);
  // QuadIn keeps the words readable for longer: after one of the two seconds alpha is still 0.75.
  t2 = group.fadeTo(0, 2).ease(Ease::QuadIn);
}

void PVPUIManager::NotEnoughCoin() { notEnoughCoin->Show(); }

void PVPUIManager::OpenShop() { UIManager::Instance()->ShowPopup(PopupName::SHOPCOIN); }

void PVPUIManager::openRanking() { ranking->Show(); }

} // namespace brixo::ZAV::PVP
