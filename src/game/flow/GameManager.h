#pragma once

#include "game/common/DataManager.h"
#include "game/common/GameFlow.h"
#include "game/common/UIManager.h"

namespace brixo {

namespace Treasure {
class TreasureAdventure;
}

/// The root of the game scene. It boots the game when the SDK hands over, and enters and leaves the four modes.
class GameManager : public GameFlow {
public:
  /// The game server has answered the log-in of the boot, one way or the other.
  bool isLogged = false;

  static constexpr auto fields() { return Fields{FIELD(dataManager), FIELD(uiManager), FIELD(mainGame)}; }

  void Initialize();
  void StartGame(GameMode newMode) override;
  void BackToMainMenu() override;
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
  Ref<Node> mainGame;
  Ref<Treasure::TreasureAdventure> treasureAdventure;
  Subscription handOver;
};

} // namespace brixo
