#pragma once

#include <algorithm>
#include <cstdint>

#include "base/Service.h"

namespace brixo {

/// The time that frames count. It stands still while the app is paused.
class FrameClock {
public:
  /// A longer frame counts as this long, so that a stall skips nothing.
  static constexpr float longestStep = 1.f / 3;

  /// How fast game time runs, from the next frame on. Frames go on at 0.
  float timeScale = 1;

  void advance(float seconds) {
    unscaledStep_ = std::clamp(seconds, 0.f, longestStep);
    step_ = unscaledStep_ * timeScale;
    unscaledTime_ += unscaledStep_;
    time_ += step_;
    ++frame_;
  }

  float step() const { return step_; }
  float unscaledStep() const { return unscaledStep_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  /// 1 in the first frame.
  int64_t frame() const { return frame_; }

private:
  Provided<FrameClock> provided_{*this};
  float step_ = 0, unscaledStep_ = 0;
  double time_ = 0, unscaledTime_ = 0;
  int64_t frame_ = 0;
};

inline FrameClock& frameClock() { return service<FrameClock>(); }
/// The seconds of game time that this frame covers.
inline float frameTime() { return frameClock().step(); }
inline float unscaledFrameTime() { return frameClock().unscaledStep(); }
/// The seconds of game time since the start.
inline float gameTime() { return static_cast<float>(frameClock().time()); }

} // namespace brixo
