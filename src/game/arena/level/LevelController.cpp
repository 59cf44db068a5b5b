/*
 * Each way in clears the old map, builds a new one, populates it and, for a match, admits the
 * player. The lobby lines its teams up at once, a match only when it starts. From then on a match
 * is won here in two ways: a defeat leaves no enemy standing, or the survival clock runs out.
 */
#include "game/arena/level/LevelController.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/arena/MatchOutcome.h"
#include "game/arena/ai/AIManager.h"
#include "game/arena/level/Deck.h"
#include "game/arena/level/LevelObject.h"
#include "game/arena/level/ModuleObject.h"
#include "game/arena/screen/IngameScreen.h"
#include "game/arena/team/PlayerController.h"
#include "game/arena/unit/CharacterFactory.h"
#include "game/arena/weather/EnviromentController.h"
#include "game/common/DataManager.h"
#include "game/common/UIManager.h"
#include "sdk/core/PlayerPrefsUtil.h"

namespace brixo::ZAV {
namespace {

constexpr int demoModule = 6;

WetherType drawWeather() {
  // Rain needs two wins, and then falls in about 40 of 100 matches.
  return PlayerPrefsUtil::WinCount >= 2 && rng().range(0, 100) >= 60 ? WetherType::RAIN : WetherType::NORMAL;
}

/// Each gets its own colour, and none the player's.
void dealColors(const Enemies& teams) {
  const DataManager& data = *DataManager::Instance();
  std::vector<Color> others = data.color;
  // A lone colour is kept, since the deck can't draw from nothing. With more teams than colours
  // the deck starts over and colours repeat.
  if (others.size() > 1) others.erase(others.begin() + data.currentColorIndex());
  Deck colors(std::move(others));
  for (const auto& team : teams) team->SetColorTeam(colors.draw());
}

} // namespace

REGISTER_COMPONENT(LevelController);

void LevelController::Initialize() {
  matchStarted = GameFlow::onMatchStart.subscribe([this] { OnMatchStart(); });
  teamDefeated = Controller::onTeamDefeated.subscribe([this](int) { UpdateMatch(); });
}

void LevelController::ClearLevel() {
  CharacterFactory::PoolAll();
  playerController->OnLobby();
  allPlayer.clear();
  if (!currentLevel) return;
  currentLevel->node().hide();
  // The reference is emptied before the node is destroyed, so currentLevel doesn't point at a
  // dying map.
  std::exchange(currentLevel, nullptr)->node().destroy();
}

void LevelController::OnEnterLobby() {
  layEmptyMap();
  CharacterFactory::restock();
  // The module must hang below the level before CreateLevel runs, which gathers the parts from
  // there.
  layModule(demoModule, {});
  currentLevel->CreateLevel({ModuleObject::side, ModuleObject::side}, 2);
  populate(WetherType::NORMAL);
  lineUp({});
}

void LevelController::LoadLevel() {
  ClearLevel();
  currentLevel = copyOf(levelContainer->GetLevel(DataManager::Level()), {.parent = node()});
  populate(drawWeather());
  admitPlayer(0);
}

void LevelController::LoadSurvivalLevel() {
  layEmptyMap();
  for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
    // The upper bound grows with the wins: none or one gives 6, ten give 15. The saturating sum
    // keeps a huge count from overflowing.
    layModule(rng().range(1, saturatingAdd(std::max(DataManager::SurvivalWinCount(), 1), 5)),
              corner * (ModuleObject::side / 2));
  }
  // Modules of side 100, centred 50 from the origin on both axes, fill a map of 200 x 200.
  currentLevel->CreateLevel(Vec2{2, 2} * ModuleObject::side, 20);
  populate(drawWeather());
  // Reset before the player is admitted, because the screen is given this timer.
  clock = {};
  admitPlayer(clock.timer);
}

void LevelController::layEmptyMap() {
  ClearLevel();
  currentLevel = create<LevelObject>("Arena/EmptyLevel", {.parent = node()});
}

void LevelController::layModule(int number, Vec2 position) {
  copyOf(levelContainer->GetModuleObject(number), {.parent = currentLevel->node(), .position = position});
}

void LevelController::populate(WetherType weather) {
  // Comes first, since it adds the four walls to the list that is handed on next.
  currentLevel->Initialize(*this);
  EnviromentController::Instance()->SetDataLevel(currentLevel->enviromentObjects);
  EnviromentController::Instance()->SetWeather(weather);
}

void LevelController::admitPlayer(float clockTime) {
  playerController->Initialize(Controller::playerID);
  playerController->SetMapBound(currentLevel->mapBound());
  CameraController::Instance()->ResetCamera();
  CameraController::Instance()->SetLimitCamera(currentLevel->mapBound());
  UIManager::Instance()->ActiveScreen<IngameScreen>(ScreenName::INGAME, true, false)->UpdateTimeText(clockTime);
}

/// Adds the enemies to those teams, and sets them all on one another.
void LevelController::lineUp(Teams teams) {
  const Enemies& enemies = currentLevel->players;
  dealColors(enemies);
  allPlayer = std::move(teams);
  allPlayer.insert(allPlayer.end(), enemies.begin(), enemies.end());
  // Waits for the whole list, because each team is given all of it, itself included.
  for (const auto& team : allPlayer) team->SetTargets(allPlayer);
  AIManager::Instance()->SetUp(enemies);
}

void LevelController::OnMatchStart() {
  AIManager::Instance()->OnStartMatch();
  GameFlow::Instance()->isStarted = true;
  // Fills allPlayer, which the leaderboard below is built from.
  lineUp({playerController});
  playerController->playerName = DataManager::Instance()->userDataObj.userName;

  const Enemies& enemies = currentLevel->players;
  IngameScreen& screen = IngameScreen::inScene();
  screen.leaderBoard->InitializeLeaderBoard(allPlayer);
  if (GameFlow::gameMode == GameMode::CAMPAIGN) screen.SetCounter(static_cast<int>(enemies.size()));
  screen.SetData({enemies.begin(), enemies.end()});
}

void LevelController::UpdateMatch() {
  // Goes by isActive, so a defeated team must have lost that flag before the event arrives here.
  const auto isStandingEnemy = [](const auto& team) { return team->teamID != Controller::playerID && team->isActive; };
  if (std::ranges::none_of(allPlayer, isStandingEnemy)) MatchOutcome::Instance()->FinishMatch(true);
}

void LevelController::AddTime() {
  // The clock leaves the state at READY when it runs out, and onUpdate does nothing until it is
  // RUNNING again.
  GameFlow::gameState = GameState::RUNNING;
  clock.timer = SurvivalClock::extraTime;
  MatchOutcome::Instance()->playOn();
}

void LevelController::onUpdate() {
  if (GameFlow::gameMode != GameMode::IO || GameFlow::gameState != GameState::RUNNING) return;
  IngameScreen& screen = IngameScreen::inScene();
  clock.timer = std::max(clock.timer - frameTime(), 0.f);
  screen.WarningTime(clock.isWarning() ? static_cast<float>(clock.seconds()) : 0);
  // From 120 the first break comes as the clock falls below 61: seconds() is then 0, and minutes()
  // has gone from 2 to 1.
  if (clock.takeBreak() && !MatchOutcome::Instance()->isFinished) screen.BreakTime();
  screen.UpdateTimeText(clock.timer);
  if (clock.timer > 0) return;
  // Leaving RUNNING keeps the next frame from finishing the match again.
  GameFlow::gameState = GameState::READY;
  MatchOutcome::Instance()->FinishMatch(true);
}

} // namespace brixo::ZAV
