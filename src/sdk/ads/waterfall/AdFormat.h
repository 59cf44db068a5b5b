#pragma once

#include <string>

#include "sdk/ads/adapter/AdsBase.h"

namespace brixo {

/// How a waterfall speaks to an adapter about one full-screen format.
struct AdFormat {
  using Name = AdsBase::Name;

  bool isLoaded(AdsBase& adapter, Name pl) const { return (adapter.*loadedQuery)(pl) > 0; }
  void load(AdsBase& adapter, Name pl, AdCallBack cb = {}) const { (adapter.*loadCall)(pl, std::move(cb)); }
  std::string networkName(AdsBase& adapter) const { return (adapter.*nameQuery)(); }

  void (AdsBase::*loadCall)(Name, AdCallBack);
  int (AdsBase::*loadedQuery)(Name);
  std::string (AdsBase::*nameQuery)();
  bool (*show)(AdsBase&, Name, const ShowTerms&, AdCallBack);

  static const AdFormat interstitial, native, nativeIcon, nativePage, rwInter, rwRw, rewardedAsInterstitial, appOpen,
      rewarded, nativeRewarded;

  /// AdMob's native interstitial, as the configuration's switch chooses it.
  static const AdFormat& admobNative(int fullNtIsIc) { return fullNtIsIc == 1 ? nativeIcon : native; }
  /// What an id means in an interstitial list.
  static const AdFormat& ofInterstitialId(int id, int fullNtIsIc);
  /// What an id means in a chained list; null for one that has no place there.
  static const AdFormat* ofChainedId(int id, int fullNtIsIc);
};

} // namespace brixo
