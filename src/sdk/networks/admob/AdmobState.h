#pragma once

#include <cstdint>
#include <string>

namespace brixo {

/// What the formats of an AdMob adapter share. A format's row names the members that are its own.
struct AdmobState {
  using Flag = bool AdmobState::*;
  using Clock = float AdmobState::*;

  /// Seconds before a paced format requests any unit but the first.
  static inline int timeDeltaLoad = 0;
  /// The formats whose bit is set request all their idle units at once.
  static inline int flagLoadAll = 255;

  /// The format's units have changed, so its next failure goes back to the first unit.
  bool openadisnew = true, bnnmisnew = true, bnntisnew = true, bnntclisnew = true, bnclisnew = true, bnrectisnew = true,
       rectntisnew = true, nativefullisnew = true, nativeicfullisnew = true, ntpgfullisnew = true, fullisnew = true,
       fullRwInterisnew = true, fullRwRwisnew = true, giftisnew = true, giftnativeisnew = true;
  /// The attribution service has heard of a click on the current ad.
  bool fullIsClick = false, fullowIsClick = false, giftIsClick = false, openIsClick = false, fullntIsClick = false,
       fullnticIsClick = false, ntpgfullIsClick = false, ntGiftIsClick = false, bnntclIsClick = false;
  /// The rewarded interstitial on the screen has earned its reward: as an interstitial, as a rewarded ad.
  bool isFullRewardCom = false, isFullRwRwRewardCom = false;

  /// Seconds of game time towards a banner's reload, and towards the collapsible's change to a plain banner.
  /// Negative while stopped.
  float tShowBannerNm = -1, tShowBannerCl = -1, tShowBannerRect = -1, tChangeCl2Nm = -1;
  float bnDxCenter = 0, bnClDxCenter = 0;
  /// The last banner show asked for high-floor units only.
  bool isShowHighPriorityBanner = false;
  /// Set in the scene: a high-floor native ad takes the place of the other banners.
  bool isBannerHigh = false;

  // No format of this product sets these.
  bool isGiftHigh = false;
  int64_t timeShowBanner = 0;
  std::string adnetLoaded;
};

} // namespace brixo
