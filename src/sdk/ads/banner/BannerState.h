#pragma once

#include <string>

#include "sdk/ads/AdRequests.h"

namespace brixo {

/// The banner requests as the controller remembers them. The adapters read them, and keep some up to date.
struct BannerState {
  /// 1 serves a collapsible request with AdMob's native collapsible banner, 0 with its classic one.
  int useNativeCollapse = 1;
  /// A normal banner is wanted.
  bool isShowBanner = false;
  /// The network that was last asked for a banner; 20 for AdMob's native banner.
  int bnCurrShow = -1;

  std::string memPlacementBn, memPlacementCl, memPlacementRect;
  AD_BANNER_POS bnPos{}, bnCollapsePos{}, bnRectPos{};
  App_Open_ad_Orien bnOrien{};
  int bnNmFlagCl = 0;
  int bnWidth = 0, bnClWidth = 0, bnMaxH = -2, rectMaxH = -2;
  float bnRectWidth = 0, bnDxCenter = 0, bnClDxCenter = 0, bnRectDxCenter = 0, bnRectDyVertical = 0;

  /// 1 while a normal banner waits behind a native collapsible one.
  int statusShowBannerAfterCloseNtCl = 0;
  int ntclCountShowing = 0;
  int isNtclCloseWhenClick = 0;
  bool isBannerClExpand = false;
};

struct BannerPlacementCf {
  int status = 1, timeAutoReload = 0, timeChangeCl = 20;
};

} // namespace brixo
