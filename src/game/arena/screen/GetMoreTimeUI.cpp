/*
 * Wires the two answers to the offer: declining leads to the finish screen, and a watched ad adds
 * time.
 */
#include "game/arena/screen/GetMoreTimeUI.h"

#include "engine/content/Register.h"
#include "game/arena/MatchOutcome.h"
#include "game/arena/level/LevelController.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(GetMoreTimeUI);

void GetMoreTimeUI::Initialize() {
  skipBtn->onClick([this] { Skip(); });
  getTimeBtn->onClick([this] { GetMoreTime(); });
}

void GetMoreTimeUI::Skip() {
  // Stops the countdown, which would otherwise call Skip a second time.
  isFinished = true;
  Hide();
  MatchOutcome::Instance()->ShowFinishScreen(true);
}

void GetMoreTimeUI::GetMoreTime() {
  // An ad that begins stops the countdown, and one that does not leaves it running. The |= keeps a
  // flag that is already set.
  isFinished |= offerAd("showgift_survival_moretime", "getmoretime", [] { LevelController::Instance()->AddTime(); });
}

} // namespace brixo::ZAV
