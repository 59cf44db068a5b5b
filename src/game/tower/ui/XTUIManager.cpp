/*
 * Hands the manager to the four panels and switches between them as the game gets ready, starts,
 * is won or is lost. It also ties the gold counter to its label.
 */
#include "game/tower/ui/XTUIManager.h"
#include "engine/ui/Ui.h"
#include "game/common/CanvasFit.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/ui/XTChooseWeaponUI.h"
#include "game/tower/ui/XTIngameUI.h"
#include "game/tower/ui/XTLoseUI.h"
#include "game/tower/ui/XTWinUI.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(XTUIManager);

void XTUIManager::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  backBtn->onClick([this] { BackToMainGame(); });
  ingameUI->Initialize(adventure);
  winUI->Initialize(adventure);
  loseUI->Initialize(adventure);
  chooseWeaponUI->Initialize(adventure);
  gold_.follow(goldTxt);
  CanvasFit::keep(*canvasScaler);
}

void XTUIManager::OnStart() {
  // Each call draws a new pair of weapons. The panel itself calls OnStart when it grants a weapon,
  // and hides itself afterwards.
  chooseWeaponUI->Show();
  winUI->Hide();
  ingameUI->Show();
  loseUI->Hide();
}

void XTUIManager::OnReady() {
  // Hiding does more than it seems: the win panel also shows its held reward without delay, and
  // the lose panel stops its fade.
  winUI->Hide();
  ingameUI->Hide();
  loseUI->Hide();
  chooseWeaponUI->Hide();
}

void XTUIManager::OnWin() {
  winUI->Show();
  ingameUI->Hide();
  loseUI->Hide();
}

void XTUIManager::OnLose() {
  winUI->Hide();
  ingameUI->Hide();
  loseUI->Show();
}

bool XTUIManager::isPressCovered() const { return ui().tookPressAbove(*canvasScaler); }

void XTUIManager::BackToMainGame() {
  manager->BackToMainGame();
  playSound("Click Button");
}

} // namespace brixo::Treasure
