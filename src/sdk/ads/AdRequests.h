#pragma once

#include "sdk/ads/AdState.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {

// The options of the ad requests. Their defaults are what the game's screens want.

struct FullOptions {
  /// Losses in a row on this level; 0 turns the lose rule off.
  int countLose = 0;
  /// The kind of show: 0 the waterfall, 1 to 7 fixed lists of native sources, 10 to 14 rewarded formats first.
  int typeShowImg = 0;
  /// Above 0 during play; 2 also leaves the interval clocks alone.
  int typeShowOnPlaying = 0;
  /// The wait overlay shows for a second before the ad.
  bool isWaitAd = false;
  bool isHideBtClose = true;
  /// The request counts for the every-n-th rule.
  bool ischecknumover = true;
  /// Hears nothing of a refused request.
  AdCallBack cb;
  bool isCheckDeltaTime = true;
  bool isAllowShow2 = true;

  /// For the SDK's own placements: every flag is off.
  static FullOptions plain(int typeShowImg, AdCallBack cb) {
    return {0, typeShowImg, 0, false, false, false, std::move(cb), false, false};
  }
};

struct FullLoadOptions {
  bool isSplash = false;
  /// Above 0, only AdMob's native ad (1) and the lower-floor list (2) load.
  int typeImg = 0;
  bool ischecknumover = false;
  AdCallBack cb;
};

/// Apart from the wait overlay, these concern the chained interstitial.
struct GiftOptions {
  bool isShowWait = false;
  bool isHideBtClose = false;
  bool isAllowShow2 = true;
  bool isautoClosentfullwhenClick = true;
};

/// What `showGift` answers.
enum GiftResult : int {
  GiftStarted = 0,
  GiftNotAllowed = -1,
  GiftNoAd = -2,
  GiftOtherAdShowing = -3,
  GiftDisabled = -4
};

struct BannerOptions {
  AD_BANNER_POS location = AD_BANNER_POS::BOTTOM;
  App_Open_ad_Orien orien = App_Open_ad_Orien::Orien_Portraid;
  /// Above 0 asks for a collapsible banner; 2 leaves it its close button.
  int flagCollapse = 0;
  /// -2 adapts to the screen.
  int width = -2;
  int maxH = -2;
  float dxCenter = 0;
  /// The `flagShow` of the placement's rule when it has none yet; below 0 none is made.
  int dfFlagShow = 1;
  /// Below 0, the campaign's level.
  int lvShow = -1;
};

struct RectBannerOptions {
  AD_BANNER_POS location = AD_BANNER_POS::BOTTOM;
  float width = 0;
  int maxH = -2;
  float dxCenter = 0, dyVertical = 0;
  int dfFlagShow = 1;
};

} // namespace brixo
