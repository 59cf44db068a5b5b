/*
 * Starts the MAX SDK and routes its events to the banner, interstitial and rewarded parts of this
 * adapter. InitAds subscribes to the SDK's start and, for the adapter whose type is adId::max,
 * configures and starts it. When the SDK is ready, startAds wires the ad events, and loads that
 * came too early are repeated. Both adapters hear the same SDK, so an event is handled only if its
 * unit belongs to this one.
 */
#include "sdk/networks/max/AdsMax.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/GameAdsHelperBridge.h"
#include "sdk/core/ConsentForm.h"

namespace brixo {

REGISTER_COMPONENT(AdsMax);

void AdsMax::AdsAwake() {
  isEnable = true;
  setOnlyPlacement(dicPLBanner, PLBnDefault, bannerId);
  setOnlyPlacement(dicPLFull, PLFullDefault, fullId);
  setOnlyPlacement(dicPLGift, PLGiftDefault, giftId);
}

void AdsMax::InitAds() {
  isEnable = true;
  common_.isAdsInited = false;
  MaxSdk& max = service<MaxSdk>();
  // Subscribed before the type check, so the adapter that doesn't start the SDK still learns that
  // it is ready, and before initialize, so the event can't come too early.
  initialized_ = max.onInitialized.subscribe([this] { onSdkInitialized(); });
  if (adsType != adId::max) return;
  max.setExtra("disable_b2b_ad_unit_ids", getAdUnitIdDisableB2B());
  max.setKey(appId);
  max.initialize(getAllAdUnitIds());
}

void AdsMax::onSdkInitialized() {
  // Must be set before any load, since tryLoad answers with a failure while it is false.
  common_.isAdsInited = true;
  startAds();
  if (adsType != adId::max) return;
  disableAutoRetries();
  if (advhelper) advhelper->onAdsInitSuc();
  const auto loadWaiting = [this] {
    full_.loadWaiting();
    gift_.loadWaiting();
  };
  // Runs 0.1 later rather than inside the SDK's callback.
  post(loadWaiting, 0.1f);
  askForConsent();
}

void AdsMax::startAds() {
  using enum MaxSdk::Format;
  using enum MaxSdk::Happening;
  static constexpr struct {
    MaxSdk::Format format;
    MaxSdk::Happening happening;
    void (AdsMax::*handler)(Ad);
  } wiring[] = {
      {Banner, Loaded, &AdsMax::OnBannerAdLoadedEvent},
      {Banner, LoadFailed, &AdsMax::OnBannerAdLoadFailedEvent},
      {Banner, Clicked, &AdsMax::OnBannerAdClickEvent},
      {Banner, RevenuePaid, &AdsMax::OnBannerAdRevenuePaidEvent},
      {Interstitial, Loaded, &AdsMax::OnInterstitialLoadedEvent},
      {Interstitial, LoadFailed, &AdsMax::OnInterstitialFailedEvent},
      {Interstitial, Displayed, &AdsMax::OnInterstitialDisplayedEvent},
      {Interstitial, DisplayFailed, &AdsMax::OnInterstitialFailedToDisplayEvent},
      {Interstitial, Clicked, &AdsMax::OnInterstitialClickedEvent},
      {Interstitial, Hidden, &AdsMax::OnInterstitialDismissedEvent},
      {Interstitial, RevenuePaid, &AdsMax::OnInterstitialAdRevenuePaidEvent},
      {Rewarded, Loaded, &AdsMax::OnRewardedAdLoadedEvent},
      {Rewarded, LoadFailed, &AdsMax::OnRewardedAdFailedEvent},
      {Rewarded, Displayed, &AdsMax::OnRewardedAdDisplayedEvent},
      {Rewarded, DisplayFailed, &AdsMax::OnRewardedAdFailedToDisplayEvent},
      {Rewarded, Clicked, &AdsMax::OnRewardedAdClickedEvent},
      {Rewarded, RewardReceived, &AdsMax::OnRewardedAdReceivedRewardEvent},
      {Rewarded, Hidden, &AdsMax::OnRewardedAdDismissedEvent},
      {Rewarded, RevenuePaid, &AdsMax::OnRewardedAdRevenuePaidEvent},
  };
  // Drops earlier subscriptions, so a second start doesn't handle events twice.
  adEvents_.clear();
  for (const auto& wire : wiring) {
    // wire is captured by reference, which holds only because the table is static and outlives
    // this call.
    adEvents_.push_back(service<MaxSdk>().on(wire.format, wire.happening).subscribe([this, &wire](Ad ad) {
      // The units are read again at each event, so a changed unit list takes effect without new
      // wiring.
      if (std::ranges::count(unitsOf({wire.format}), ad.adUnitId) > 0) (this->*wire.handler)(ad);
    }));
  }
}

void AdsMax::disableAutoRetries() const {
  for (const MaxSdk::Format format : {MaxSdk::Interstitial, MaxSdk::Rewarded}) {
    // Retries are left to MaxFullScreen, which moves on to the next unit after a failure.
    for (const std::string& unit : unitsOf({format}))
      service<MaxSdk>().setUnitExtra(format, unit, "disable_auto_retries", "true");
  }
}

void AdsMax::askForConsent() {
  if (prefs().getInt("mem_show_CMP") != 0) return;
  // A stored -1 skips the form but still tells the bridge that none was shown.
  if (prefs().getInt("user_allow_track_ads") == -1) return GameAdsHelperBridge::engineOnNotShowCMP();
  ConsentForm::showCMP();
}

bool AdsMax::showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) {
  // Set before the show, because the impression counts read it later to leave out a chained second
  // ad.
  isFull2 = isShow2;
  return full_.show(pl, timeDelay, std::move(cb));
}

std::vector<std::string> AdsMax::unitsOf(std::initializer_list<MaxSdk::Format> formats) const {
  // Indexed by format below, so the order must match the enum: Banner, Interstitial, Rewarded.
  const std::shared_ptr<AdPlacementBase> placements[] = {getPlBanner(PLBnDefault, 0), getPlFull(PLFullDefault, false),
                                                         getPlGift(PLGiftDefault)};
  std::vector<std::string> units;
  for (const MaxSdk::Format format : formats) {
    // A format without a placement adds no units.
    if (placements[format]) std::ranges::copy(placements[format]->adECPM.ids(), std::back_inserter(units));
  }
  return units;
}

std::vector<std::string> AdsMax::getAllAdUnitIds() const {
  return unitsOf({MaxSdk::Banner, MaxSdk::Interstitial, MaxSdk::Rewarded});
}

std::string AdsMax::getAdUnitIdDisableB2B() const {
  return text::join(unitsOf({MaxSdk::Interstitial, MaxSdk::Rewarded}), ",");
}

} // namespace brixo
