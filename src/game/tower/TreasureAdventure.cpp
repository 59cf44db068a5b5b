/*
 * Runs one attempt at a level after another. OpenActing goes to the cutscene or through OpenGame
 * to LoadLevel, which clears the last attempt, builds the theme and the level, fits both to the
 * camera and only then initializes the level. Victory and Defeat both settle `run` and start the
 * same endLevel routine with a different panel. That routine and the timers of DelayCallBack are
 * started on `run`, which dropLevel and onDisable begin afresh.
 */
#include "game/tower/TreasureAdventure.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"
#include "game/common/UIManager.h"
#include "game/tower/Catalogues.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/fighters/Raida.h"
#include "game/tower/level/CastleLevel.h"
#include "game/tower/level/CastleRoom.h"
#include "game/tower/level/CastleTheme.h"
#include "game/tower/sequences/StartCinematic.h"
#include "game/tower/ui/XTUIManager.h"
#include "game/tower/ui/XTWinUI.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/PlayerPrefsUtil.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(TreasureAdventure);

void TreasureAdventure::Initialize() {
  idxTheme = -1;
  raida->Initialize(*this);
  uiManager->Initialize(*this);
}

void TreasureAdventure::OpenActing() {
  // Both conditions must hold for the intro: a player whose stored level is 3 goes straight to the
  // game even if firstPlay is still 0.
  if (level != 1 || firstPlay != 0) return OpenGame();
  uiManager->OnReady();
  cutScene = copyOf(cutScene, {.parent = node()});
  cutScene->StartActing(*this);
}

void TreasureAdventure::OpenGame() {
  node().show();
  LoadLevel();
}

void TreasureAdventure::LoadLevel() {
  FIRhelper::logEvent("play_tower");
  dropLevel();
  isActive = true;
  isFinished = false;
  cameraHandle->SetDefaultSize();
  cameraHandle->ResetCamera();
  GenerateEnviroment();
  AudioManager::Instance()->StopAll();
  AudioManager::Instance()->PlayMusic("MedievalBGM", 1, true);
  if (PlayerPrefsUtil::PlayCount >= 0) ++PlayerPrefsUtil::PlayCount;

  currentLevel = copyOf(chooseLevel(), {.parent = node()});
  // Framing needs the new copy, whose needs() it reads, and the landscape made by
  // GenerateEnviroment, which it scales along with it.
  frameLevel();
  uiManager->OnReady();
  currentLevel->Initialize(*this);
  raida->node().setLocalScale(1);
  FIRhelper::logEvent(fmt::format("tower_level_{:03}_play", int{level}));
}

void TreasureAdventure::dropLevel() {
  run.beginAfresh();
  victor = nullptr;
  drag_ = {};
  // He leaves before the level is destroyed, since BumEvent can have put his node under the
  // level's.
  raida->leaveLevel();
  if (currentLevel) currentLevel->node().destroyNow();
}

void TreasureAdventure::frameLevel() {
  const Camera& camera = *cameraHandle->mainCamera;
  const float rest = cameraHandle->offset.y;
  // With a camera size of 5, a rest height of 0 and the default bands, the room runs from -2.9 to
  // 3.8.
  const framing::Room room{.halfWidth = camera.size * camera.aspect(),
                           .bottom = rest - camera.size + controlsBand,
                           .top = rest + camera.size - headerBand};
  const framing::Placement placed = framing::place(currentLevel->needs(), room);
  const auto stand = [&](Node& land) {
    land.setLocalScale(placed.scale);
    // The ground line scales with the land, so it is scaled before it is subtracted. For a ground
    // of -2.9, a scale of 2 and a line at -1, the node goes to -0.9 and its line lands on -2.9.
    land.setLocalPosition({0, placed.ground - CastleLevel::groundLine * placed.scale});
  };
  stand(currentLevel->node());
  if (currentThemes) stand(currentThemes->node());
}

float TreasureAdventure::levelScale() const { return currentLevel ? currentLevel->node().worldScale().y : 1; }

Ref<CastleLevel> TreasureAdventure::chooseLevel() const {
  const auto& levels = levelContainer->levels;
  const int count = static_cast<int>(levels.size());
  int number = std::max(int{level}, 1);
  // Past the end the levels come again at random, all but the last two.
  if (number > count) number = rng().range(1, (count < 3 ? count : count - 2) + 1);
  // Stored levels count from 1 and the list from 0. With 10 levels, a stored 11 draws 1 to 8 and
  // so gives index 0 to 7. A test index outside the list is ignored.
  return levels.at(isTest && lvTest >= 0 && lvTest < count ? lvTest : number - 1);
}

void TreasureAdventure::GenerateEnviroment() {
  const int count = static_cast<int>(themes.size());
  if (themeIndex == count) themeIndex = 0;
  // Only an index equal to the count is stored again as 0. With 4 themes, a stored 7 shows theme 0
  // but stays 7.
  const int wanted = themeIndex >= 0 && themeIndex < count ? int{themeIndex} : 0;
  if (wanted == idxTheme) return;
  if (currentThemes) currentThemes->node().destroy();
  idxTheme = wanted;
  currentThemes = copyOf(themes.at(wanted), {.parent = node()});
}

void TreasureAdventure::BackToMainGame() {
  // The first call sets the flag and goes on, so a repeated tap starts no second transition.
  if (std::exchange(leaving_, true)) return;
  UIManager::Instance()->transition->StartTransition(1, guarded(this, [this] {
                                                       node().hide();
                                                       GameFlow::Instance()->BackToMainMenu();
                                                     }));
}

/// Leaving within the two seconds before the win panel still shows its coins, on the counters of the menu.
void TreasureAdventure::onDisable() {
  run.beginAfresh();
  uiManager->winUI->Hide();
}

// A request after a defeat is not ignored but turned into READY, which keeps isPlaying and canDrag
// false and stops Victory at its first test.
void TreasureAdventure::SwitchGameState(GameState newState) { gameState_ = run.isLost() ? GameState::READY : newState; }

bool TreasureAdventure::canDrag() const {
  // He stays until his room has run what he met there, since what follows by itself acts on him.
  const bool roomIsBusy = raida->currentRoom && raida->currentRoom->isBusy();
  return isPlaying() && !isFinished && !raida->isInteracting() && !roomIsBusy;
}

void TreasureAdventure::Victory() {
  // The state is tested first, so a call outside play returns without settling the run.
  if (gameState_ == GameState::READY || !run.settle(LevelRun::Outcome::Won)) return;
  isActive = false;
  raida->celebrate();
  FIRhelper::logEvent(fmt::format("tower_level_{:03}_win", int{level}));
  // Raised after the event is logged, so winning level 7 logs tower_level_007_win and stores 8.
  ++level;
  uiManager->winUI->Settle();
  run.start(endLevel(&XTUIManager::OnWin));
}

void TreasureAdventure::Defeat() {
  if (gameState_ == GameState::READY || !run.settle(LevelRun::Outcome::Lost)) return;
  gameState_ = GameState::READY;
  FIRhelper::logEvent(fmt::format("tower_level_{:03}_lose", int{level}));
  run.start(endLevel(&XTUIManager::OnLose));
}

Routine TreasureAdventure::endLevel(void (XTUIManager::*showResult)()) {
  co_await waitSeconds(2);
  raida->node().setParent(node());
  (*uiManager.*showResult)();
  raida->fx_FireWork->stop();
  AudioManager::Instance()->StopAll();
}

void TreasureAdventure::DelayCallBack(float duration, std::function<void()> callBack, std::function<void()> onUdate) {
  // The wrapper is needed because onUdate is empty by default, and calling an empty std::function
  // throws.
  run.start(countDown(duration, std::move(callBack), [onUdate = std::move(onUdate)](float) {
    if (onUdate) onUdate();
  }));
}

} // namespace brixo::Treasure
