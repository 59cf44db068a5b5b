/*
 * Turns elapsed time into a leg and a share of it, then writes the eased value; the first show()
 * also begins the tween.
 */
#include "engine/tween/TweenState.h"

#include "base/Log.h"

namespace brixo {

void TweenState::Callback::operator()() const {
  if (call && owner) runGuarded(call);
}

void TweenState::advance(float step) {
  elapsed += step;
  if (elapsed < delay) return;
  // At 0.5 seconds a leg, 0.75 seconds after the delay give 1.5: leg 1, half done. A length of
  // zero counts all legs as done.
  const double legsDone = seconds > 0 ? (elapsed - delay) / seconds : std::max(legs, 0);
  if (legs != Tween::forever && legsDone >= legs) return finish();
  const double leg = std::floor(legsDone);
  show(static_cast<int64_t>(leg), static_cast<float>(legsDone - leg));
}

void TweenState::finish() {
  if (!isRunning()) return;
  stopped = true;
  if (legs == Tween::forever) return;
  show(legs - 1, 1);
  onEnd();
}

void TweenState::show(int64_t leg, float share) {
  if (begin) {
    // Emptied before the callback, so that a finish() from within it cannot begin again.
    const auto readStart = std::exchange(begin, {});
    onBegin();
    if (!target) return;
    write = readStart();
  }
  const bool returns = repeat == Tween::Repeat::BackAndForth && leg % 2 == 1;
  if (write) write(eased(ease, returns ? 1 - share : share));
  onStep();
}

} // namespace brixo
