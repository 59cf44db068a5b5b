/*
 * Holds the match paused while the prompt is up. Declining closes it, asks for an interstitial and
 * resumes; accepting asks for a rewarded ad, whose reward resumes the match and calls Evolution on
 * the player's controller.
 */
#include "game/arena/screen/BreakTimeUI.h"

#include "engine/content/Register.h"
#include "game/arena/level/LevelController.h"
#include "game/arena/team/PlayerController.h"
#include "game/common/AdOffers.h"
#include "game/common/GameFlow.h"
#include "sdk/analytics/FIRhelper.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(BreakTimeUI);

void BreakTimeUI::Initialize() {
  rewardBtn->onClick([this] { GainPower(); });
  closeBtn->onClick([this] { Skip(); });
  Hide();
}

void BreakTimeUI::Show() {
  enter(Ease::BackOut);
  GameFlow::Pause();
}

void BreakTimeUI::Skip() {
  Hide();
  FIRhelper::logEvent("showfull_survival");
  showInterstitial("continue", arenaAdLevel);
  GameFlow::Resume();
}

void BreakTimeUI::GainPower() {
  // The match resumes inside the reward, so it stays paused for as long as the ad plays.
  offerAd("showgift_survival_gainpower", "gainpower", [] {
    GameFlow::Resume();
    LevelController::Instance()->playerController->Evolution();
  });
}

} // namespace brixo::ZAV
