#pragma once

#include "engine/ui/Button.h"
#include "game/common/PopupUI.h"

namespace brixo {

/// The two sound switches, with a way to rate the game or, in a match, to leave it.
class SettingPopup : public PopupUI {
public:
  static constexpr auto fields() {
    return Fields{FIELD(soundButton), FIELD(disableSoundObj), FIELD(musicButton), FIELD(disableMusicObj),
                  FIELD(rateButton),  FIELD(homeButton),      FIELD(close)};
  }

  void Initialize(UIManager& manager) override;
  /// True is the form for a match, which it holds until it closes; false is the menu's.
  void Pause(bool status);
  void Hide() override;

  void SoundSetting();
  void MusicSetting();
  static void Rate();
  void BackToHome();
  static void Login() {}

private:
  void showSwitches();

  Ref<Button> soundButton, musicButton, rateButton, homeButton, close;
  Ref<Node> disableSoundObj, disableMusicObj;
  bool holdsMatch = false;
};

} // namespace brixo
