#pragma once

#include "sdk/ads/control/Collaborator.h"
#include "sdk/core/OnlineTimeFetch.h"

namespace brixo {

/// By their bits in `maskAdsStatus`.
enum class AdKind { Banner, Interstitial, Rewarded, RectangleNative };

/// Everything that keeps ads away: purchases, timed removals, and the configuration's switches.
class RemoveAdsState : public Collaborator {
public:
  using Collaborator::Collaborator;

  static bool isRemoveAds(int flagCheckGift);
  static void setRemoveAds(int flag, int timeRemoveHours, int timeBuy);
  static void resetAdsSub();
  static int64_t timePurchaseRemoveAdWithTime();

  /// Ads of this kind are removed, paused or switched off.
  bool blocks(AdKind kind) const { return isRemoveAds(0) || isNoAdsTime() || isDisableAds(kind); }
  bool isDisableAds(AdKind kind) const { return ads.isDisableAds(static_cast<int>(kind)); }

  /// Ends the timed removal when its hours have passed.
  void tick(float seconds);
  void ResetAdsTime();

  // Four hours without ads, by the device's clock.
  static void setStartTimeNoAds();
  static bool isNoAdsTime();

  // A window without interstitials, by the server's clock.
  void removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result);
  void checkRemoveAdsInterval();
  bool isRemoveAdsInterval() const;

private:
  static int deviceMinutes();
  static void noteOnlineTime(int64_t millis);
  void followFlags(int flags);

  /// The timed removal's start in Unix seconds, and its length.
  int64_t flagTimeRmAd = 0, timeRmAd = 0;
  float time4CheckTimeRm = 0;
  OnlineTimeFetch onlineTime_;
};

} // namespace brixo
