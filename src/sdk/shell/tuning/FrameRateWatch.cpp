/*
 * Judges the frame rate during play and reports a device that stays slow to
 * AutoPerformanceOptimizer. calculatorFps() smooths the frame time, counts the frame as fast or
 * slow, and after a slow one tests the runs first and the shares second. Counting ends once
 * DeviceClass::devicesIsLowEnd is set, whoever set it.
 */
#include "sdk/shell/tuning/FrameRateWatch.h"

#include <cstdint>

#include "base/Log.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/shell/tuning/AutoPerformanceOptimizer.h"

namespace brixo {

void FrameRateWatch::calculatorFps() {
  const Ref<AutoPerformanceOptimizer> optimizer = AutoPerformanceOptimizer::Instance;
  timeTurnEnter += frameTime() * frameClock().timeScale;
  if (timeTurnEnter < 5 || !optimizer || DeviceClass::devicesIsLowEnd) return;
  deltaTime += (frameTime() - deltaTime) * 0.1f;
  if (deltaTime <= 0 || 1 / deltaTime >= static_cast<float>(optimizer->FPSDetectLowEnd)) return countFastFrame();

  countSlowFrame(1 / deltaTime);
  if (hasSlowStretch()) {
    logLine("low=detect1");
    optimizer->ApplyLowEndSettings(AutoPerformanceOptimizer::Reason::SlowStretch);
  } else if (hasSlowShare()) {
    logLine("low=detect2");
    optimizer->ApplyLowEndSettings(AutoPerformanceOptimizer::Reason::SlowShare);
  }
}

void FrameRateWatch::countFastFrame() {
  countLowFpsCon = countVerylowCon = 0;
  ++countHighFps;
  if (timeTurnEnter - time4countCon5 > 5) countLowFpsCon5 = 0;
}

void FrameRateWatch::countSlowFrame(float fps) {
  ++countLowFps;
  ++countLowFpsCon;
  ++countLowFpsCon5;
  time4countCon5 = timeTurnEnter;
  // A frame at 12 fps counts as both low and very low.
  if (fps <= 15) {
    ++countVerylow;
    ++countVerylowCon;
  }
  logLine("low={} lowcon={} lowcon5={} vlow={} vlowcon={} hfps={}", countLowFps, countLowFpsCon, countLowFpsCon5,
          countVerylow, countVerylowCon, countHighFps);
}

bool FrameRateWatch::hasSlowStretch() const {
  return countVerylowCon >= 300 || countLowFpsCon >= 500 || countLowFpsCon5 >= 600 ||
         (countLowFps > 1000 && countHighFps <= 200);
}

bool FrameRateWatch::hasSlowShare() const {
  // The share is measured against the fast frames, not the total: 200 slow and 1000 fast ones give
  // 20. Without fast frames it is 0, and hasSlowStretch() has to decide.
  const auto percent = [this](int64_t count) { return countHighFps == 0 ? 0 : count * 100 / countHighFps; };
  return (percent(countLowFps) >= 20 || percent(countVerylow) >= 15) && countLowFps + countHighFps > 1000;
}

} // namespace brixo
