#include "game/arena/MatchOutcome.h"

#include "engine/content/Register.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/screen/IngameScreen.h"
#include "game/arena/screen/ResultScreen.h"
#include "game/arena/team/PlayerController.h"
#include "game/common/Countdown.h"
#include "game/common/DataManager.h"
#include "game/common/UIManager.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(MatchOutcome);

void MatchOutcome::onCreate() {
  Singleton::onCreate();
  resumed = GameFlow::onResume.subscribe([this] { review(); });
}

void MatchOutcome::abandon() {
  delayedResult.stop();
  isFinished = isOfferOpen = isHeldBack = false;
  outcome.reset();
}

void MatchOutcome::StartMatch() {
  GameFlow::gameState = GameState::RUNNING;
  isFinished = isHeldBack = false;
  outcome.reset();
  hasSecondChance = hasTimeExtend = true;
  GameFlow::onMatchStart.raise();
}

bool MatchOutcome::isLive() { return GameFlow::gameState != GameState::LOBBY && GameFlow::Instance()->isStarted; }

bool MatchOutcome::canDecide() const {
  return isLive() && !isFinished && !isOfferOpen && GameFlow::gameState != GameState::PAUSE;
}

void MatchOutcome::FinishMatch(bool isWin) {
  if (!canDecide()) {
    isHeldBack |= isLive();
    return;
  }
  isFinished = true;
  isWin ? win() : lose();
}

void MatchOutcome::win() {
  settle(true);
  if (GameFlow::gameMode != GameMode::IO || !std::exchange(hasTimeExtend, false)) {
    return afterASecond([this] { ShowFinishScreen(true); });
  }
  GameFlow::gameState = GameState::READY;
  openOffer();
  IngameScreen::inScene().ShowGetMoreTime();
}

void MatchOutcome::lose() {
  if (!hasSecondChance) settle(false);
  afterASecond([this] {
    if (!std::exchange(hasSecondChance, false)) return ShowFinishScreen(false);
    openOffer();
    IngameScreen::inScene().ShowSecondChance();
  });
}

/// Everything that the result changes reaches the disk in the commit of the frame that decides it, the coins with the
/// levels and counts, and the screen only shows it. The first result is the one that the match keeps: a survival match
/// is won when its clock first runs out, and its extra time, however it ends, neither pays again nor undoes that.
void MatchOutcome::settle(bool isWin) {
  if (outcome) return;
  outcome = isWin;
  if (!isWin) return UIManager::Instance()->GetScreen<ResultScreen>(ScreenName::LOSE)->Settle();
  if (GameFlow::gameMode == GameMode::CAMPAIGN) DataManager::setLevel(saturatingAdd(DataManager::Level(), 1));
  if (GameFlow::gameMode == GameMode::IO) {
    DataManager::setSurvivalWinCount(saturatingAdd(DataManager::SurvivalWinCount(), 1));
  }
  UIManager::Instance()->GetScreen<ResultScreen>(ScreenName::WIN)->Settle();
}

void MatchOutcome::afterASecond(std::function<void()> step) {
  delayedResult = startRoutine(countDown(1, std::move(step)));
}

void MatchOutcome::openOffer() {
  isFinished = false;
  isOfferOpen = true;
}

void MatchOutcome::playOn() {
  isOfferOpen = false;
  review();
}

/// Fights go on resolving while the match is on hold. Only what they decided then is looked at again: a map
/// without enemies is not won by play going on. A fall comes first; the referee still looks, so that a last
/// enemy who fell with the player waits for the revive rather than being lost.
void MatchOutcome::review() {
  if (!isHeldBack || !canDecide()) return;
  isHeldBack = false;
  LevelController& level = *LevelController::Instance();
  if (level.playerController->hasFallen()) FinishMatch(false);
  level.UpdateMatch();
}

void MatchOutcome::ShowFinishScreen(bool isWin) {
  isFinished = true;
  isOfferOpen = false;
  settle(isWin);
  const ScreenName name = *outcome ? ScreenName::WIN : ScreenName::LOSE;
  const auto screen = UIManager::Instance()->ActiveScreen<ResultScreen>(name, true, true);
  screen->SetUpScreen(LevelController::Instance()->allPlayer);
}

} // namespace brixo::ZAV
