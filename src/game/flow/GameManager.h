/*
 * Declares the object that owns the server session and holds the managers of the scene, so that
 * the modes can reach the match, the log-in and the server through one place. The base GameFlow
 * carries the static match state, while this class adds what needs the concrete managers.
 * Initialize has to run first: it fills the server session that most of the server calls go
 * through.
 */
#pragma once

#include "game/common/DataManager.h"
#include "game/common/GameFlow.h"
#include "game/common/UIManager.h"
#include "game/pvp/server/PlayerPictures.h"
#include "game/pvp/server/ServerSession.h"

namespace brixo {

namespace Treasure {
// Declared only, so that including this header does not pull in the tower and arena headers.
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
                  FIELD(enviromentController), FIELD(match),           FIELD(uiManager),        FIELD(mainGame),
                  FIELD(pvpManager),           FIELD(container),       FIELD(treasureAdventure)};
  }

  // Meant to run once; hasBooted guards the call from the SDK's hand-over.
  void Initialize();
  // Does nothing when the connection check fails, so a caller cannot assume that the mode has
  // changed.
  void StartGame(GameMode newMode) override;
  // Also called by Initialize, so it has to cope with no mode having been entered yet.
  void BackToMainMenu() override;
  // The arena's match.
  void StartMatch();
  void FinishMatch(bool isWin);
  void ShowFinishScreen(bool isWin);
  bool isFinished() const;

  // Starts the countdown at once and answers its task.
  Task DelayCallBack(float duration, std::function<void()> onComplete);

  // The game server.
  void checkLogin(ZAV::PVP::ServerSession::Answer cb) { server->checkLogin(std::move(cb)); }
  // Like the other calls through the server, this needs Initialize to have run, because the
  // optional is empty before it and reading it then is undefined.
  void checkPushDataBattle(int flagPush) { server->checkPushDataBattle(flagPush); }
  void GetRevals(int power, ZAV::PVP::ServerSession::RivalsAnswer cb) { server->GetRevals(power, std::move(cb)); }
  void UpdateBattle(bool iswin, const UserData& rival, int myPower, int otherPower,
                    ZAV::PVP::ServerSession::Answer cb) {
    server->UpdateBattle(iswin, rival, myPower, otherPower, std::move(cb));
  }
  // Static, as it needs no session.
  static void LoadAvatar(const std::string& url, const std::function<void(Picture)>& cb) {
    ZAV::PVP::LoadAvatar(url, cb);
  }

private:
  void onCreate() override;
  void enterCampaign();
  void enterSurvival();
  void enterTower();
  // Looks at isLogged once a frame; when that is already true, it goes on without waiting.
  Routine WaitForLogin();
  void enterPvp();
  void openPvp();
  void hideArena();

  Ref<DataManager> dataManager;
  Ref<UIManager> uiManager;
  Ref<ZAV::LevelController> levelController;
  Ref<ZAV::CameraController> cameraController;
  Ref<ZAV::PlayerController> playerController;
  Ref<ZAV::EnviromentController> enviromentController;
  Ref<ZAV::MatchOutcome> match;
  Ref<Node> mainGame;
  // Null outside the tower mode: created on entry and cleared on the way to the menu.
  Ref<Treasure::TreasureAdventure> treasureAdventure;
  Ref<ZAV::PVP::PVPManager> pvpManager;
  // Has to be set before the boot, which dereferences it to build the session.
  const ZAV::PVP::PVPTroopContainerSO* container = nullptr;
  // Optional because it can only be built at boot, from the container and this object.
  std::optional<ZAV::PVP::ServerSession> server;
  // Its callback captures this object, so the subscription is kept as a member beside it.
  Subscription handOver;
  // Set before Initialize runs, so a further hand-over cannot start a second boot.
  bool hasBooted = false;
};

} // namespace brixo
