#pragma once

#include "engine/scene/Component.h"

namespace brixo {

/// Looks at the device on the first frame, as closely as the remote configuration says, and switches a weak one to
/// cheaper settings for the rest of the run. What it finds is in DeviceClass.
class AutoPerformanceOptimizer : public Component {
public:
  /// The test that found the device weak, numbered as analytics knows it.
  enum class Reason { Memory = 1, Model, Score, SlowStretch, SlowShare };

  static constexpr auto fields() {
    return Fields{FIELD(lowEndRenderScale),  FIELD(lowEndTargetFPS),  FIELD(lowRamThresholdMB),
                  FIELD(highEndRenderScale), FIELD(highEndTargetFPS), FIELD(FPSDetectLowEnd)};
  }

  static inline Ref<AutoPerformanceOptimizer> Instance;
  /// From 100 on, the ads may use their low-memory logic. The last two digits say how many of the three tests run.
  static inline int flagCheckDevice4Ads = 0;

  static void checkChangeLogicAdsLowRam();
  bool IsLowEndDevice() const;
  static bool IslowDeviceByName();
  static bool IslowDeviceByScore();
  void ApplyLowEndSettings(Reason type);
  void ApplyHighEndSettings() const;
  /// -1 when it cannot be read.
  static int GetAndroidAPILevel();

  /// A frame below this rate counts as slow.
  int FPSDetectLowEnd = 30;

private:
  void onCreate() override;
  void onStart() override;

  float lowEndRenderScale = 0.75f;
  int lowEndTargetFPS = 30;
  int lowRamThresholdMB = 3000;
  float highEndRenderScale = 1;
  int highEndTargetFPS = 60;
};

} // namespace brixo
