/*
 * Presents MAX to the rest of the ads code as one AdsBase adapter. The public calls go straight to
 * a banner part, a full-screen part for interstitials and another for rewarded ads, which keep the
 * state of loading and showing. SDK events come back through the private On... handlers, which
 * pass them to the same parts. The parts share common_, whose isAdsInited flag holds back loads
 * until the SDK is ready.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/networks/max/MaxBanner.h"
#include "sdk/networks/max/MaxFullScreen.h"

namespace brixo {
namespace corvel::sdk {

/// Banners, interstitials and rewarded ads through MAX. The scene holds two, each with its own units; only the one
/// with id 6 starts the SDK, and the other rides on that.
class AdsMax : public AdsBase {
public:
  std::string getname() override { return "max"; }
  void InitAds() override;

  void loadBanner(Name pl, AdCallBack cb) override { banner_.load(pl, std::move(cb)); }
  // The fourth, sixth and seventh arguments have no effect on a MAX banner.
  bool showBanner(Name pl, int pos, int width, int, AdCallBack cb, float, bool) override {
    return banner_.show(pl, pos, width, std::move(cb));
  }
  void hideBanner() override { banner_.hide(); }
  void destroyBanner() override { banner_.destroy(); }

  void loadFull(Name pl, AdCallBack cb) override { full_.load(pl, std::move(cb)); }
  bool showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) override;
  // The placement name is ignored, since the adapter has a single interstitial record to clear.
  void clearCurrFull(Name) override { full_.clear(); }

  void loadGift(Name pl, AdCallBack cb) override { gift_.load(pl, std::move(cb)); }
  bool showGift(Name pl, float timeDelay, AdCallBack cb) override { return gift_.show(pl, timeDelay, std::move(cb)); }
  void clearCurrGift(Name) override { gift_.clear(); }

private:
  using Ad = const MaxAd&;

  void AdsAwake() override;
  // These overrides take a placement record directly and skip the resets that load does first.
  void tryLoadBanner(const BannerRecord& placement) override { banner_.tryLoad(placement); }
  void tryLoadFull(const FullRecord& placement) override { full_.tryLoad(placement); }
  void tryloadGift(const FullRecord& placement) override { gift_.tryLoad(placement); }

  void onSdkInitialized();
  void startAds();
  void disableAutoRetries() const;
  static void askForConsent();
  // Gives the unit ids of the formats in the order they are asked for, as one flat list.
  std::vector<std::string> unitsOf(std::initializer_list<MaxSdk::Format> formats) const;
  std::vector<std::string> getAllAdUnitIds() const;
  std::string getAdUnitIdDisableB2B() const;

  void OnBannerAdLoadedEvent(Ad ad) { banner_.onLoaded(ad); }
  void OnBannerAdLoadFailedEvent(Ad ad) { banner_.onLoadFailed(ad); }
  // Clicks and revenue need nothing from the banner's own state, hence the static calls.
  void OnBannerAdClickEvent(Ad ad) { MaxBanner::onClicked(ad); }
  void OnBannerAdRevenuePaidEvent(Ad ad) { MaxBanner::onRevenue(ad); }
  void OnInterstitialLoadedEvent(Ad ad) { full_.onLoaded(ad); }
  void OnInterstitialFailedEvent(Ad ad) { full_.onLoadFailed(ad); }
  void OnInterstitialDisplayedEvent(Ad) { full_.onDisplayed(); }
  void OnInterstitialFailedToDisplayEvent(Ad ad) { full_.onDisplayFailed(ad); }
  void OnInterstitialClickedEvent(Ad ad) { full_.onClicked(ad); }
  void OnInterstitialDismissedEvent(Ad ad) { full_.onHidden(ad); }
  void OnInterstitialAdRevenuePaidEvent(Ad ad) { full_.onRevenue(ad); }
  void OnRewardedAdLoadedEvent(Ad ad) { gift_.onLoaded(ad); }
  void OnRewardedAdFailedEvent(Ad ad) { gift_.onLoadFailed(ad); }
  void OnRewardedAdDisplayedEvent(Ad) { gift_.onDisplayed(); }
  void OnRewardedAdClickedEvent(Ad ad) { gift_.onClicked(ad); }
  void OnRewardedAdReceivedRewardEvent(Ad) { gift_.onReward(); }
  void OnRewardedAdFailedToDisplayEvent(Ad ad) { gift_.onDisplayFailed(ad); }
  void OnRewardedAdDismissedEvent(Ad ad) { gift_.onHidden(ad); }
  void OnRewardedAdRevenuePaidEvent(Ad ad) { gift_.onRevenue(ad); }

  // Declared ahead of the parts because they keep references into it; members are built in this
  // order.
  MaxFullScreen::Common common_;
  MaxBanner banner_{*this, common_.isAdsInited};
  MaxFullScreen full_{*this, MaxSdk::Interstitial, common_}, gift_{*this, MaxSdk::Rewarded, common_};
  // Last on purpose of order: members are destroyed in reverse, so the subscriptions go before the
  // parts that their handlers use.
  Subscription initialized_;
  std::vector<Subscription> adEvents_;
};

} // namespace corvel::sdk

using corvel::sdk::AdsMax;

} // namespace brixo
