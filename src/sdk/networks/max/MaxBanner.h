#pragma once

#include <string>

#include "platform/MaxSdk.h"
#include "sdk/ads/adapter/AdsBase.h"

namespace brixo {

/// The banner of one MAX adapter. It counts as loaded once it is created, since the SDK retries by itself.
class MaxBanner {
public:
  MaxBanner(AdsBase& adapter, const bool& isAdsInited) : adapter_(adapter), isAdsInited_(isAdsInited) {}

  void load(const std::string& pl, AdCallBack cb);
  void tryLoad(const BannerRecord& placement);
  /// False when it has to load first; the banner then shows by itself.
  bool show(const std::string& pl, int pos, int width, AdCallBack cb);
  void hide();
  void destroy();

  void onLoaded(const MaxAd& ad);
  void onLoadFailed(const MaxAd& ad);
  static void onClicked(const MaxAd& ad);
  static void onRevenue(const MaxAd& ad);

private:
  BannerRecord record() const { return adapter_.getPlBanner(AdsBase::PLBnDefault, 0); }
  AdUnit currentUnit() const;
  bool isAdaptive() const { return adapter_.bnWidth <= -2; }
  void takePosition(const AdPlacementBanner& placement);
  void applyGivenWidth(const std::string& unit) const;
  void fitToScreen(const std::string& unit) const;
  void createBannerAndShow(AdPlacementBanner& placement, const std::string& unit, const std::string& adaptive);
  void keepShowing(AdPlacementBanner& placement, const std::string& unit);

  AdsBase& adapter_;
  const bool& isAdsInited_;
  MaxSdk::BannerPosition bnCurrPos = MaxSdk::BannerPosition::BottomCenter;
  bool isBnCreate = false;
};

} // namespace brixo
