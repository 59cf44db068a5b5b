/*
 * Runs the timer as a coroutine, one turn of the loop a frame.
 */
#include "game/common/Countdown.h"

#include "engine/time/FrameClock.h"

namespace brixo {

Routine countDown(float duration, std::function<void()> onComplete, std::function<void(float left)> onFrame) {
  while (duration > 0) {
    duration -= frameTime();
    // The last report can be negative.
    if (onFrame) onFrame(duration);
    co_await nextFrame();
  }
  if (onComplete) onComplete();
}

} // namespace brixo
