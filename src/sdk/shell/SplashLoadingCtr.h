#pragma once

#include <functional>
#include <memory>

#include "engine/content/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/core/StoredInt.h"

namespace brixo {

class StartupFlow;

/// The splash: it fills its bar over the splash time, loads the game scene behind it and hands over.
class SplashLoadingCtr : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(imgFill), FIELD(txtFill), FIELD(isSlide)}; }

  static constexpr StoredInt CFShowSplashVN{"cf_show_splash_vn"};
  static constexpr StoredInt lastDurationVNSplash{"cf_duration_splash_vn"};

  /// `time` is in seconds. The flow must outlive the splash.
  void showLoading(StartupFlow& flow, float time);
  void updateTimeSplash(int newTime) { toTimeWait = static_cast<float>(std::max(newTime, 1)); }

private:
  void onUpdate() override;
  void adjustSpeed();
  /// From 0 to 1: nine tenths in the first three quarters of the time.
  float progress() const;
  void showProgress(float share, int percent);
  void decideLoad();
  void finish();
  void remove();
  static Routine handOverWhenLoaded(Ref<SplashLoadingCtr> splash);

  Ref<Image> imgFill;
  Ref<Label> txtFill;
  /// The bar grows by its width rather than by its image's fill.
  bool isSlide = true;

  StartupFlow* flow_ = nullptr;
  float toTimeWait = 2, timeRun = 0;
  /// The speed of the splash's clock.
  float kTime = 1;
  bool isLoadNext = false;
  std::shared_ptr<SceneLoad> asyncLoadNext;
  int64_t tShow = 0;
};

} // namespace brixo
