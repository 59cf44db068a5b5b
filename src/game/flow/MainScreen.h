#pragma once

#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "game/common/ScreenUI.h"

namespace brixo {

/// The main menu, over the demo arena.
class MainScreen : public ScreenUI {
public:
  /// Shown while the PvP mode waits for the game server.
  Ref<Node> waitLoginPanel;

  static constexpr auto fields() {
    return Fields{FIELD(playCampaignBtn), FIELD(playSurvivalBtn), FIELD(playTowerHeroBtns), FIELD(playPVPBtns),
                  FIELD(openShopBtn),     FIELD(settingBtn),      FIELD(removeAdsBtn),      FIELD(restoreBtn),
                  FIELD(towerTutorial),   FIELD(lockPvpObj),      FIELD(waitLoginPanel),    FIELD(btPvp)};
  }

  void Initialize(UIManager& uiManager) override;
  void Active() override;

  void Campaign();
  void Survival();
  void TowerHero();
  void PlayPVP();
  void OpenSetting();
  void OpenShop();
  void RemoveAds();
  static void Restore();

private:
  Ref<Button> playCampaignBtn, playSurvivalBtn;
  std::vector<Ref<Button>> playTowerHeroBtns, playPVPBtns;
  Ref<Button> openShopBtn, settingBtn, removeAdsBtn, restoreBtn;
  Ref<Node> towerTutorial;
  /// The mark of the locked PvP entry, and that of the open one.
  std::array<Ref<Node>, 2> lockPvpObj;
  Ref<Node> btPvp;
  Ref<UIManager> manager;
};

} // namespace brixo
