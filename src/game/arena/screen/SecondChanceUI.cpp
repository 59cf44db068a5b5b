/*
 * Pauses the match and offers a revival, with a lead of 1.5 seconds and a countdown of 5.
 * Declining or running out of time leads to the finish screen; a watched ad revives the player's
 * team and lets the match play on.
 */
#include "game/arena/screen/SecondChanceUI.h"

#include "engine/content/Register.h"
#include "game/arena/MatchOutcome.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/team/PlayerController.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(SecondChanceUI);

void SecondChanceUI::Initialize() {
  skipBtn->onClick([this] { Skip(); });
  reviveBtn->onClick([this] { Revive(); });
}

void SecondChanceUI::Show() {
  open(1.5f, 5);
  GameFlow::Pause();
}

void SecondChanceUI::Skip() {
  // Ends the countdown, which could otherwise decline a second time.
  isFinished = true;
  GameFlow::Resume();
  MatchOutcome::Instance()->ShowFinishScreen(false);
}

void SecondChanceUI::Revive() {
  // Once the ad begins the countdown stops, so it cannot decline the offer while the ad plays.
  isFinished |= offerAd("showgift_survival_secondchance", "double_reward", [] {
    LevelController::Instance()->playerController->Revive();
    GameFlow::Resume();
    MatchOutcome::Instance()->playOn();
  });
}

} // namespace brixo::ZAV
