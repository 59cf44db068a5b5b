/*
 * Drives the card shown before a fight. Its two button panels take turns, and each press changes
 * the panels here before it goes on to the mode's battle. `Initialize` has to come first, since
 * everything else but `showOnly` reaches the game through `manager`.
 */
#include "game/pvp/ui/PVPBattleScreen.h"

#include "engine/content/Register.h"
#include "game/pvp/PVPBattle.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PVPUIMatchMaking.h"
#include "game/pvp/ui/PanelParts.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPBattleScreen);

void PVPBattleScreen::Initialize(PVPManager& mode) {
  manager = mode;
  fightButton->onClick([this] { StartFight(); });
  formationButton->onClick([this] { Formation(); });
  doneButton->onClick([this] { ApplyFormation(); });
  cancelButton->onClick([this] { CancelFormation(); });
}

void PVPBattleScreen::Show() {
  manager->uiManager->buyCoinButton->node().hide();
  showOnly(buttonPanel);
  node().show();
}

void PVPBattleScreen::SetInfo(const UserData& rival) {
  showPopulation(std::ssize(rival.battle.troopInfos));
  powerText->text = std::to_string(rival.battle.power);
  nameText->text = displayName(rival.userName);
  // Taken from the matchmaking screen and not from `rival`, so the two agree only while that
  // screen has the same rival.
  avatar->picture = manager->uiManager->matchMakingUI->rivalPicture();
}

void PVPBattleScreen::StartFight() {
  showOnly(nullptr);
  manager->battle->StartFight();
}

void PVPBattleScreen::Formation() {
  showOnly(formationPanel);
  manager->battle->StartFormation();
}

// Done and cancel look alike on screen; just the flag tells the battle which it was.
void PVPBattleScreen::endFormation(bool isApply) {
  showOnly(buttonPanel);
  manager->battle->EndFormating(isApply);
}

void PVPBattleScreen::showOnly(Ref<Node> panel) {
  buttonPanel->setShown(panel == buttonPanel);
  formationPanel->setShown(panel == formationPanel);
}

} // namespace brixo::ZAV::PVP
