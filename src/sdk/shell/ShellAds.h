#pragma once

#include <string>

#include "base/Service.h"

namespace brixo {

/// What the start-up and the lifecycle ask of the ad controller. Without a controller nothing provides it, and each
/// step that needs it is skipped.
class ShellAds {
public:
  struct FirstOpenRules {
    /// The length of the first-open window in seconds.
    int OpenAdTimeWaitShowFirst = 0;
    /// 0, 2 and 4 look for the app-open ad first, the others for the interstitial.
    int OpenAdShowtype = 0;
    /// 2 keeps the window open after the splash.
    int OpenAdIsShowFirstOpen = 0;
    /// 0 allows the plugin's own app-open ad.
    int OpenAdFlagOpenFormat = 0;
    /// The first-open mode.
    int isNewlogFirtOpen = 0;
  };

  virtual ~ShellAds() = default;

  virtual FirstOpenRules firstOpenRules() = 0;
  virtual bool isRemoveAds() = 0;
  virtual int isShowOpenAds() = 0;
  /// An interstitial has been shown in this run.
  virtual bool isShowFulled() = 0;

  // The interstitial "full_splash". One that shows takes the overlay down, and releases the game when it ends.
  virtual bool isSplashFullReady() = 0;
  virtual bool showLowerSplashFull() = 0;
  virtual bool showSplashFull(int typeShowImg, bool allow2) = 0;

  virtual void hideRectangles() = 0;
  virtual void preloadNative(const std::string& placement) = 0;
  virtual void checkChangeSpecialCon() = 0;
  virtual void configWithRegion() = 0;
  virtual void setDefaultEcpm(float ecpm) = 0;
};

/// Null without an ad controller.
inline ShellAds* shellAds() { return findService<ShellAds>(); }

} // namespace brixo
