/*
 * Runs the ring and number of an offer, and declines it through Skip unless an answer came first.
 */
#include "game/arena/screen/TimedOfferUI.h"

namespace brixo::ZAV {

void TimedOfferUI::open(float lead, float duration) {
  enter(Ease::QuartOut);
  // Cleared before the routine starts, as a flag left from the last offer would end the countdown
  // at once.
  isFinished = false;
  timeCircle->fill = 1;
  timeText->text = "5";
  startRoutine(runCountdown(lead, duration));
}

Routine TimedOfferUI::runCountdown(float lead, float duration) {
  if (lead > 0) co_await waitSeconds(lead);
  for (float left = duration; left > 0 && !isFinished;) {
    timeCircle->fill = left / duration;
    // With 4.9 of 5 seconds left, this reads 4 and the ring is 0.98 full.
    timeText->text = std::to_string(static_cast<int>(left));
    left -= frameTime();
    co_await nextFrame();
  }
  if (!isFinished) Skip();
}

} // namespace brixo::ZAV
