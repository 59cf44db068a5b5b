#pragma once

#include "game/common/DataManager.h"
#include "game/common/GameFlow.h"
#include "game/common/UIManager.h"

namespace brixo {

namespace Treasure {
class TreasureAdventure;
}

namespace ZAV {
class CameraController;
class EnviromentController;
class LevelController;
class MatchOutcome;
class PlayerController;
} // namespace ZAV

/// The root of the game scene. It boots the game when the SDK hands over, and enters and leaves the four modes.
class GameManager : public GameFlow {
public:
  /// The game server has answered the log-in of the boot, one way or the other.
  bool isLogged = false;

  static constexpr auto fields() {
    return Fields{FIELD(dataManager),          FIELD(levelController), FIELD(cameraController), FIELD(playerController),
                  FIELD(enviromentController), FIELD(match),           FIELD(uiManager),        FIELD(mainGame)};
  }

  void Initialize();
  void StartGame(GameMode newMode) override;
  void BackToMainMenu() override;
  // The arena's match.
  void StartMatch();
  void FinishMatch(bool isWin);
  void ShowFinishScreen(bool isWin);
  bool isFinished() const;

  Task DelayCallBack(float duration, std::function<void()> onComplete);

private:
  void onCreate() override;
  void enterCampaign();
  void enterSurvival();
  void enterTower();
  Routine WaitForLogin();
  void enterPvp();
  void hideArena();

  Ref<DataManager> dataManager;
  Ref<UIManager> uiManager;
  Ref<ZAV::LevelController> levelController;
  Ref<ZAV::CameraController> cameraController;
  Ref<ZAV::PlayerController> playerController;
  Ref<ZAV::EnviromentController> enviromentController;
  Ref<ZAV::MatchOutcome> match;
  Ref<Node> mainGame;
  Ref<Treasure::TreasureAdventure> treasureAdventure;
  Subscription handOver;
};

} // namespace brixo
