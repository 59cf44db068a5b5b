#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/ads/AdState.h"

namespace brixo {

/// One accepted request for a full-screen ad, until its last ad has closed. A chained ad belongs to the same request.
struct ShowRequest {
  std::string placement;
  AdCallBack cb;
  /// It asks for an interstitial, not for a rewarded ad.
  bool isFull = true;
  int typeShowOnPlaying = 0;
  bool isWaitAd = false, isHideBtClose = false, ischecknumover = false, isAllowShow2 = false;
  bool isautoClosentfullwhenClick = true;
  /// A native ad shows because the interval between interstitials has not passed.
  bool isReplaceimgtime = false;

  /// The network of its first ad.
  std::string nameShowFullGift;
  /// Its ads that have yet to close.
  int statusAds2 = 0;
  /// The caller is not to hear AD_SHOW_MISS_CB any more.
  bool isCallMissCB = false;
  /// Its close has been dealt with, and the caller hears nothing more.
  bool isFinished = false;
  bool relaysClose = true;
  /// Its place in the ShowingState.
  int ticket = 0;

  bool isSetTimeFull() const { return typeShowOnPlaying != 2; }
};

using Request = std::shared_ptr<ShowRequest>;

/// When each kind of ad last started or closed, in Unix milliseconds.
struct ShowClocks {
  int64_t tFullShow = 0;
  /// Also moved by a native ad that stands in for an interstitial.
  int64_t tFullImgShow = 0;
  int64_t tFull2Show = 0, tGiftShow = 0;
};

} // namespace brixo
