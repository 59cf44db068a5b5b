/*
 * Runs the buttons around the base from two inputs: the size of the team and the number of
 * soldiers bought. The mode's events bring both in, `CheckTroop` turns them into what is shown,
 * and `Show` applies the last known state again. Arranging the defence swaps the match button for
 * the apply button until `Apply` ends it.
 */
#include "game/pvp/ui/PVPHomeScreen.h"

#include "engine/content/Register.h"
#include "engine/net/Http.h"
#include "game/common/AdOffers.h"
#include "game/common/GameFlow.h"
#include "game/common/SettingPopup.h"
#include "game/common/UIManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/buildings/PVPBuilding.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/ui/PVPRevivePopup.h"
#include "game/pvp/ui/PVPUIBuldingPanel.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PVPUINoConnection.h"
#include "sdk/core/GameRes.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPHomeScreen);

void PVPHomeScreen::Initialize(PVPManager& mode) {
  manager = mode;
  buldingPanel->Initialize(mode);
  revivePopup->Initialize(mode);
  defendFormationBtn->onClick([this] { DefendFormation(); });
  findMatchBtn->onClick([this] { FindMatch(); });
  applyFormation->onClick([this] { Apply(); });
  settingButton->onClick(OpenSetting);
  backToMenuButton->onClick(BackToMenu);
  rankButton->onClick([this] { manager->uiManager->openRanking(); });
  teamModified = mode.onModifiedTeam.subscribe([this](int count) { CheckTroop(count); });
  troopBought = mode.onBoughtTroop.subscribe([this] { OnBoughtTroop(); });
}

void PVPHomeScreen::Show() {
  node().show();
  handFindMacth->setShown(PVPManager::PVPFirstMatch == 0);
  applyFormation->node().hide();
  groupButton->show();
  // Goes by the last count reported, so the battle buttons are right even if no event comes;
  // before the first report it is 0, which hides both.
  CheckTroop(troopCount);
  rankButton->node().setShown(showsRank == 1);
}

void PVPHomeScreen::CheckTroop(int count) {
  troopCount = count;
  // A match needs soldiers now as well as the finished mission: with 7 bought and 5 on the team,
  // only the defence can be arranged.
  findMatchBtn->node().setShown(count > 0 && isMissionDone());
  defendFormationBtn->node().setShown(count > 0);
  // While the tutorial runs, a new count leaves the mission text alone.
  if (!PVPManager::isTutorialRunning()) showMission();
}

void PVPHomeScreen::OnBoughtTroop() {
  ++buySoldierCount;
  showMission();
  // Passes once, at the purchase that completes the mission; from then on `showsRank` is 1 and
  // later purchases stop here.
  if (!isMissionDone() || showsRank != 0) return;
  showsRank = 1;
  rankButton->node().show();
}

void PVPHomeScreen::showMission() {
  missionText->text = isMissionDone() ? "" : fmt::format("BUY {}/8 SOLDIERS", buySoldierCount.get());
}

void PVPHomeScreen::OnSelectBuilding(PVPBuilding& building) {
  buldingPanel->Show(building);
  groupButton->hide();
}

void PVPHomeScreen::FindMatch() {
  // Without a network the notice takes the place of the search, and the mode is not told.
  http().reachability() == Reachability::NotReachable ? noConnection->Show() : manager->StartMatchMaking();
}

void PVPHomeScreen::DefendFormation() {
  manager->buildingManager->StartFormation();
  findMatchBtn->node().hide();
  applyFormation->node().show();
}

void PVPHomeScreen::Apply() {
  manager->buildingManager->EndFormating();
  findMatchBtn->node().show();
  applyFormation->node().hide();
}

void PVPHomeScreen::OpenSetting() { UIManager::Instance()->ShowPopup<SettingPopup>(PopupName::SETTING)->Pause(false); }

void PVPHomeScreen::BackToMenu() {
  // The callback captures nothing and finds the game flow by itself, so it does not depend on this
  // screen whenever it is called.
  UIManager::Instance()->transition->TransitionPaper(1, [] { GameFlow::Instance()->BackToMainMenu(); });
  showInterstitial("home", GameRes::GetLevel(Level_type::Common));
}

} // namespace brixo::ZAV::PVP
