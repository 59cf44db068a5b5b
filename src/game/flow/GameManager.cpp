/*
 * Boots the game once and moves it between the menu and the four modes. StartGame resets the
 * shared match state and then branches: the arena modes load a level behind a fade, while the
 * tower and PvP hide the arena and create their own scene on first entry. PvP also waits until the
 * log-in has been answered. BackToMainMenu is the way back from every mode: it destroys those
 * scenes, abandons the match and shows the arena again. Calls about the match itself go on to
 * MatchOutcome.
 */
#include "game/flow/GameManager.h"

#include <utility>

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "engine/window/Display.h"
#include "game/arena/CameraController.h"
#include "game/arena/MatchOutcome.h"
#include "game/arena/ai/AIManager.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/team/PlayerController.h"
#include "game/arena/weather/EnviromentController.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"
#include "game/flow/MainScreen.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/grid/GridManager.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "game/tower/TreasureAdventure.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/shell/SDKManager.h"

namespace brixo {

REGISTER_COMPONENT(GameManager);

void GameManager::onCreate() {
  Singleton::onCreate();
  service<Display>().targetFrameRate = 60;
  // Other codes are ignored. Each 0 shows the banner, but only the first boots the game, as a
  // second boot would initialize every manager again.
  handOver = SDKManager::CBFinishShowLanAge.subscribe([this](int code) {
    if (code != 0) return;
    AdsHelper::Instance().showBanner();
    if (!std::exchange(hasBooted, true)) Initialize();
  });
}

void GameManager::Initialize() {
  dataManager->Initialize();
  levelController->Initialize();
  cameraController->Initialize();
  uiManager->Initialize(*this);
  enviromentController->Initialize(*cameraController);
  // Comes after uiManager's Initialize, because ActiveScreen finds the menu by a name that is set
  // there.
  BackToMainMenu();
  // Has to exist before checkLogin, which goes through it. The tile count is read from the
  // template, so it can be asked for before a PVPManager is created.
  server.emplace(*this, pvpManager, *container,
                 [] { return content().templateAt("PVP").get<ZAV::PVP::PVPManager>().gridManager->tileCount(); });
  // The answer's value is ignored: a refused log-in also ends the wait in WaitForLogin.
  checkLogin([this](bool) { isLogged = true; });
  ZAV::AIManager::Instance()->start = true;
}

void GameManager::BackToMainMenu() {
  // The member is emptied before the node is destroyed, so that the next enterTower creates a new
  // adventure.
  if (treasureAdventure) std::exchange(treasureAdventure, nullptr)->node().destroy();
  if (pvpManager) pvpManager->node().destroyNow();
  AudioManager::Instance()->StopAll();
  match->abandon();
  cameraController->MenuCamera();
  // The menu counts as survival until StartGame sets another mode.
  gameMode = GameMode::IO;
  gameState = GameState::LOBBY;
  mainGame->show();
  levelController->OnEnterLobby();
  uiManager->ActiveScreen(ScreenName::MAINMENU, true, true);
}

void GameManager::StartGame(GameMode newMode) {
  // Checked before anything changes, so without a connection the player stays where they are.
  if (!SDKManager::Instance().checkConnection("", "")) return;
  gameMode = newMode;
  isStarted = false;
  match->abandon();
  gameState = GameState::READY;
  AudioManager::Instance()->StopAll();
  // A negative count is never raised, so it stays negative however many games are started.
  if (PlayerPrefsUtil::PlayCount >= 0) ++PlayerPrefsUtil::PlayCount;

  switch (newMode) {
    case GameMode::CAMPAIGN: return enterCampaign();
    case GameMode::IO: return enterSurvival();
    case GameMode::TOWERHERO: return enterTower();
    // Returns while the routine may still be waiting; enterPvp follows from there.
    case GameMode::PVP: startRoutine(WaitForLogin());
  }
}

void GameManager::enterCampaign() {
  FIRhelper::logEvent("play_campaign");
  // The tower and PvP hide the arena, so it is shown again before a level loads into it.
  mainGame->show();
  uiManager->transition->StartTransition(1, [this] { levelController->LoadLevel(); });
}

void GameManager::enterSurvival() {
  ++PlayerPrefsUtil::SurvivalPlayCount;
  FIRhelper::logEvent("play_io");
  mainGame->show();
  uiManager->transition->StartTransition(1, [this] { levelController->LoadSurvivalLevel(); });
}

void GameManager::enterTower() {
  // Runs before the fade starts, not behind it; only the creation waits for the black screen.
  hideArena();
  content().templateAt("TreasureAdventure"); // read now, so that the frame that copies it stays short
  uiManager->transition->StartTransition(1, [this] {
    // A second entry without a visit to the menu reuses the adventure, and Initialize runs once
    // for each one created.
    if (!treasureAdventure) {
      treasureAdventure = create<Treasure::TreasureAdventure>("TreasureAdventure");
      treasureAdventure->Initialize();
    }
    treasureAdventure->OpenActing();
  });
}

Routine GameManager::WaitForLogin() {
  // Held in a local, so that the panel shown and the panel hidden are the same across the waits.
  const Ref<Node> waitPanel = uiManager->GetScreen<MainScreen>(ScreenName::MAINMENU)->waitLoginPanel;
  waitPanel->show();
  while (!isLogged) co_await nextFrame();
  waitPanel->hide();
  enterPvp();
}

void GameManager::enterPvp() {
  FIRhelper::logEvent("play_pvp");
  hideArena();
  content().templateAt("PVP");
  // The panel takes half a second to slide in; openPvp runs then, and the panel stays for 1 s more
  // before it leaves.
  uiManager->transition->TransitionPaper(1, guarded(this, [this] { openPvp(); }));
}

void GameManager::openPvp() {
  if (!pvpManager) {
    pvpManager = create<ZAV::PVP::PVPManager>("PVP", {.parent = node()});
    // Needs the server that Initialize sets up at boot.
    pvpManager->Initialize(*server);
  }
  pvpManager->Active();
}

void GameManager::hideArena() {
  // The level is cleared as well as hidden, so going back to an arena mode means loading one
  // again.
  levelController->ClearLevel();
  mainGame->hide();
  // Hides the top bar too, which the next ActiveScreen call can bring back.
  uiManager->DeactiveAllScreen();
}

void GameManager::StartMatch() { match->StartMatch(); }

void GameManager::FinishMatch(bool isWin) { match->FinishMatch(isWin); }

void GameManager::ShowFinishScreen(bool isWin) { match->ShowFinishScreen(isWin); }

bool GameManager::isFinished() const { return match->isFinished; }

Task GameManager::DelayCallBack(float duration, std::function<void()> onComplete) {
  return startRoutine(countDown(duration, std::move(onComplete)));
}

} // namespace brixo
