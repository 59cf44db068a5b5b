#pragma once

namespace brixo {

/// Counts slow frames, and asks for the low-end settings when they go on for long or make up a large share.
class FrameRateWatch {
public:
  /// Once a frame.
  void calculatorFps();

private:
  void countFastFrame();
  void countSlowFrame(float fps);
  bool hasSlowStretch() const;
  bool hasSlowShare() const;

  float timeTurnEnter = 0;
  /// The smoothed frame time.
  float deltaTime = 0;
  /// When the last slow frame was.
  float time4countCon5 = 0;
  int countHighFps = 0, countLowFps = 0, countVerylow = 0;
  /// In a row.
  int countLowFpsCon = 0, countVerylowCon = 0;
  /// With gaps of at most five seconds.
  int countLowFpsCon5 = 0;
};

} // namespace brixo
