/*
 * Wires the main menu's buttons once in Initialize, and refreshes in Active what depends on how
 * much has been played. Starting a mode goes through the UI manager to the manager behind it,
 * while settings and the shop open as popups.
 */
#include "game/flow/MainScreen.h"

#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "game/common/SettingPopup.h"
#include "game/common/UIManager.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/store/InappHelper.h"

namespace brixo {
namespace {

constexpr int survivalMatchesBeforePvp = 2;

} // namespace

REGISTER_COMPONENT(MainScreen);

void MainScreen::Initialize(UIManager& uiManager) {
  manager = uiManager;
  screenName = ScreenName::MAINMENU;
  playCampaignBtn->onClick([this] { Campaign(); });
  playSurvivalBtn->onClick([this] { Survival(); });
  for (const auto& button : playTowerHeroBtns) button->onClick([this] { TowerHero(); });
  for (const auto& button : playPVPBtns) button->onClick([this] { PlayPVP(); });
  settingBtn->onClick([this] { OpenSetting(); });
  removeAdsBtn->node().setShown(!AdsHelper::isRemoveAds(1));
  removeAdsBtn->onClick([this] { RemoveAds(); });
  openShopBtn->onClick([this] { OpenShop(); });
  // The entry shows unless the stored value is 0; with nothing stored the default of 1 shows it.
  btPvp->setShown(prefs().getInt("mem_s_show_btpvp", 1) != 0);
  restoreBtn->node().hide();
}

void MainScreen::Active() {
  ScreenUI::Active();
  towerTutorial->hide();
  // Read anew on activation, so matches played since then count: 1 keeps PvP locked, 2 opens it.
  const bool pvpIsOpen = PlayerPrefsUtil::SurvivalPlayCount >= survivalMatchesBeforePvp;
  playPVPBtns.at(0)->usable = pvpIsOpen;
  lockPvpObj[0]->setShown(!pvpIsOpen);
  lockPvpObj[1]->setShown(pvpIsOpen);
}

void MainScreen::Campaign() { manager->manager->StartGame(GameMode::CAMPAIGN); }

void MainScreen::Survival() { manager->manager->StartGame(GameMode::IO); }

void MainScreen::TowerHero() {
  towerTutorial->hide();
  manager->manager->StartGame(GameMode::TOWERHERO);
}

void MainScreen::PlayPVP() { manager->manager->StartGame(GameMode::PVP); }

void MainScreen::OpenSetting() { manager->ShowPopup<SettingPopup>(PopupName::SETTING)->Pause(false); }

void MainScreen::OpenShop() { manager->ShowPopup(PopupName::SHOPCOIN); }

void MainScreen::RemoveAds() {
  // The button is captured by itself, not through this, and tested first, so the store's answer
  // does not touch the screen.
  InappHelper::Instance().BuyPackage("removeads", "menu", [button = removeAdsBtn](const PurchaseCallback& result) {
    if (result.status == 1 && button) button->node().hide();
  });
}

void MainScreen::Restore() { InappHelper::RestorePurchases(); }

} // namespace brixo
