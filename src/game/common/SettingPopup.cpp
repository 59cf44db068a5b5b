/*
 * Wires the buttons of the settings popup and ties it to the match behind it. Pause(true) stops a
 * running match and notes that in holdsMatch, so that Hide resumes only what this popup stopped.
 * The switches change AudioManager first and then redraw their marks from its settings.
 */
#include "game/common/SettingPopup.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/common/GameFlow.h"
#include "sdk/core/StoreLinks.h"

namespace brixo {

REGISTER_COMPONENT(SettingPopup);

void SettingPopup::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  popupName = PopupName::SETTING;
  soundButton->onClick([this] { SoundSetting(); });
  musicButton->onClick([this] { MusicSetting(); });
  rateButton->onClick(Rate);
  homeButton->onClick([this] { BackToHome(); });
  close->onClick([this] { Hide(); });
  showSwitches();
}

void SettingPopup::Pause(bool status) {
  homeButton->node().setShown(status);
  rateButton->node().setShown(!status);
  // A match that is not running, as in READY, is not paused here and so not resumed by Hide.
  if (!status || GameFlow::gameState != GameState::RUNNING) return;
  holdsMatch = true;
  GameFlow::Pause();
}

void SettingPopup::Hide() {
  PopupUI::Hide();
  // The flag is cleared in the test, so a second Hide resumes nothing.
  if (std::exchange(holdsMatch, false) && GameFlow::gameState == GameState::PAUSE) GameFlow::Resume();
}

void SettingPopup::SoundSetting() {
  // 1 is on; any other value counts as off.
  AudioManager::EnableSound(AudioManager::SoundSetting != 1);
  showSwitches();
}

void SettingPopup::MusicSetting() {
  AudioManager::Instance()->EnableMusic(AudioManager::MusicSetting != 1);
  showSwitches();
}

void SettingPopup::Rate() { StoreLinks::rate(); }

void SettingPopup::BackToHome() {
  // Calls the base version, since the override would resume the match that is being left.
  PopupUI::Hide();
  holdsMatch = false;
  GameFlow::Instance()->BackToMainMenu();
}

void SettingPopup::showSwitches() {
  disableMusicObj->setShown(AudioManager::MusicSetting != 1);
  disableSoundObj->setShown(AudioManager::SoundSetting != 1);
}

} // namespace brixo
