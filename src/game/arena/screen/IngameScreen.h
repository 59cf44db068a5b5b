#pragma once

#include "engine/ui/TextField.h"
#include "game/arena/screen/ArenaJoystick.h"
#include "game/arena/screen/BreakTimeUI.h"
#include "game/arena/screen/GetMoreTimeUI.h"
#include "game/arena/screen/LeaderBoard.h"
#include "game/arena/screen/PlayerNavigation.h"
#include "game/arena/screen/SecondChanceUI.h"
#include "game/common/ScreenUI.h"

namespace brixo::ZAV {

/// What lies over a map: the start panel until the first touch, then the HUD, and the three offers.
class IngameScreen : public ScreenUI {
public:
  Ref<LeaderBoard> leaderBoard;

  static constexpr auto fields() {
    return Fields{FIELD(joystick),         FIELD(leaderBoard), FIELD(breakTime),       FIELD(secondChance),
                  FIELD(getMoreTime),      FIELD(timeText),    FIELD(timeWarningText), FIELD(requireText),
                  FIELD(enemyCounterText), FIELD(levelText),   FIELD(settingBtn),      FIELD(effectStatusText),
                  FIELD(switchColor),      FIELD(inputName),   FIELD(startObj),        FIELD(hud),
                  FIELD(playerNavigation)};
  }

  /// The game scene's, shown or not.
  static IngameScreen& inScene();

  void Initialize(UIManager& uiManager) override;
  void Active() override;

  void StartGame();
  static void OpenSetting();
  static void ChangeName(const std::string& newName);
  void ChangeColor();

  void SetCounter(int total);
  void UpdateScore(int id);
  void SetData(Teams targets) { playerNavigation->SetUpData(std::move(targets)); }
  /// Both write nothing for a time of 0.
  void UpdateTimeText(float time);
  void WarningTime(float time);
  /// A line that floats up from the middle of the screen and fades.
  void DisplayEffect(const std::string& content, float duration);

  void BreakTime() { breakTime->Show(); }
  void ShowSecondChance() { secondChance->Show(); }
  void ShowGetMoreTime() { getMoreTime->Show(); }

private:
  void onLateUpdate() override;
  /// How far down from the top of the screen the HUD's row reaches, in pixels; absent before it is laid out.
  std::optional<float> rowDepth() const;
  /// Lays the HUD out as it will stand once the match begins, so that the camera's frame is right from the start.
  void fitFrameToHud();
  void resetHud();
  void showStartPanel();
  void showName();
  void showCounter();

  Ref<ArenaJoystick> joystick;
  Ref<BreakTimeUI> breakTime;
  Ref<SecondChanceUI> secondChance;
  Ref<GetMoreTimeUI> getMoreTime;
  Ref<Label> timeText, timeWarningText, requireText, levelText, enemyCounterText, effectStatusText;
  Ref<Button> settingBtn, switchColor;
  Ref<TextField> inputName;
  Ref<Node> startObj, hud;
  Ref<PlayerNavigation> playerNavigation;
  int totalEnemy = 0, enemyCounter = 0;
  std::vector<Subscription> subscriptions;
};

} // namespace brixo::ZAV
