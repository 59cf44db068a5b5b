/*
 * Owns the states of the tweens and advances them once per update(); handles hold them only
 * weakly.
 */
#include "engine/tween/Tweens.h"

#include "base/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/TweenState.h"

namespace brixo {

Tween Tweens::add(Owner target, float seconds, std::function<Tween::Writer()> begin) {
  return Tween(running_.emplace_back(new TweenState{target, seconds, std::move(begin)}));
}

std::vector<Tween> Tweens::of(Owner target) const {
  std::vector<Tween> matches;
  for (const auto& tween : running_) {
    if (tween->target == target) matches.push_back(Tween(tween));
  }
  return matches;
}

void Tweens::update() {
  const size_t count = running_.size(); // a callback may start more
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *running_[i];
    if (!tween.isRunning()) continue;
    try {
      tween.advance(tween.unscaled ? unscaledFrameTime() : frameTime());
    } catch (const std::exception& error) {
      // A failing reader or writer ends its own tween without calling `then`, and the rest still
      // advance.
      tween.stopped = true;
      logError(error.what());
    }
  }
  // Removal waits until the loop is over, so that its indices stay valid.
  std::erase_if(running_, [](const auto& tween) { return !tween->isRunning(); });
}

} // namespace brixo
