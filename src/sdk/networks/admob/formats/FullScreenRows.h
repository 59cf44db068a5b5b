#pragma once

#include "sdk/networks/admob/formats/FormatRow.h"

namespace brixo {

/// A format that covers the screen.
struct FullScreenRow {
  enum class Reward { None, WhenEarned, Always };

  FormatRow format;
  /// With `is4Show`, some formats let another placement's ad stand in.
  FullRecord (*lookUp)(const AdsBase&, std::string_view pl, bool is4Show);
  bool (*show)(AdmobCalls&, const std::string& placement, const ShowTerms&);
  /// Makes the plugin drop a loaded ad. Only the formats that have this tell a high-floor ad apart.
  void (AdsAdmobMyIF::*clear)(const std::string& placement) = nullptr;
  /// The adapter's note that its last show call was for a chained ad.
  bool AdsBase::*isLastChained = nullptr;
  Reward reward = Reward::None;
  /// Its reward flag, unless that is the adapter's `isRewardCom`.
  AdmobState::Flag isEarned = nullptr;
  void (AdsBase::*reload)(std::string pl) = &AdsBase::onFullClose;
  bool marksShowing = true;
};

namespace admobRows {

extern const FullScreenRow interstitial, lowFloor, rewarded, rewardedAsInterstitial, rewardedAsRewarded, appOpen,
    nativeFull, nativeIcon, nativePage, nativeRewarded;

} // namespace admobRows
} // namespace brixo
