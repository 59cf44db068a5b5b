/*
 * Passes the controller's requests to one object for each format and routes the plugin's events to
 * the same three objects. Whatever differs between the networks comes from the traits, so a
 * derived class only has to supply those. Requests and events meet in the placement records that
 * the three objects work on.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/networks/mytarget_yandex/TwinBanner.h"
#include "sdk/networks/mytarget_yandex/TwinFullScreen.h"

namespace brixo {

/// The adapter of myTarget and of Yandex, whose plugins work alike. It has one placement to a format, and reports no
/// revenue.
class TwinAdapter : public AdsBase {
public:
  std::string getname() override { return traits_.name; }
  void InitAds() override;

  // Each builds a format's placement anew from the configuration. What is on the screen keeps its caller.
  void initBanner() override;
  void initFull() override;
  void initGift() override;

  // `pl` labels the request for the reports. It doesn't choose the units, which belong to the
  // format's single placement.
  void loadBanner(Name pl, AdCallBack cb) override { banner_.load(pl, std::move(cb)); }
  // The fourth and the last argument are ignored.
  bool showBanner(Name pl, int pos, int width, int, AdCallBack cb, float dxCenter, bool) override {
    return banner_.show(pl, pos, width, dxCenter, std::move(cb));
  }
  void hideBanner() override { banner_.hide(); }
  void destroyBanner() override { banner_.destroy(); }

  void loadFull(Name pl, AdCallBack cb) override { full_.load(pl, std::move(cb)); }
  bool showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) override;
  // The name is ignored, as there is just one placement to clear.
  void clearCurrFull(Name) override { full_.clear(); }

  void loadGift(Name pl, AdCallBack cb) override { gift_.load(pl, std::move(cb)); }
  bool showGift(Name pl, float timeDelay, AdCallBack cb) override { return gift_.show(pl, timeDelay, std::move(cb)); }
  void clearCurrGift(Name) override { gift_.clear(); }

protected:
  // Only a reference is kept, so the traits must outlive the adapter.
  explicit TwinAdapter(const TwinTraits& traits) : traits_(traits) {}

private:
  using Error = const std::string&;

  void AdsAwake() override { isEnable = true; }
  void onStart() override;
  void tryLoadBanner(const BannerRecord& placement) override { banner_.tryLoad(placement); }
  void tryLoadFull(const FullRecord& placement) override { full_.tryLoad(placement); }
  void tryloadGift(const FullRecord& placement) override { gift_.tryLoad(placement); }

  // Passes `fill` the configured ids, or the built-in ones. Without the controller `fill` isn't
  // called.
  void rebuild(const TwinUnits& units, const std::function<void(const std::string&)>& fill);
  void subscribe(TwinEvents& events);
  // The handler must take const references to exactly the event's types, which is why the paid
  // handlers below take `const int&` and not `int`.
  template <class... Values>
  void listen(RelayEvent<Values...>& event, void (TwinAdapter::*handler)(const Values&...));
  void listenToClicks(RelayEvent<>& event, void (TwinAdapter::*handler)());

  void OnBannerAdLoadedEvent() { banner_.onLoaded(); }
  void OnBannerAdLoadFailedEvent(Error) { banner_.onLoadFailed(); }
  void OnBannerAdClickEvent() { banner_.onClicked(); }
  // Subscribed to but dropped, in keeping with an adapter that reports no revenue.
  void OnBannerAdPaidEvent(const int&, const std::string&, const int64_t&) {}
  void OnInterstitialLoadedEvent() { full_.onLoaded(); }
  void OnInterstitialFailedEvent(Error) { full_.onLoadFailed(); }
  void OnInterstitialDisplayedEvent() { full_.onDisplayed(); }
  void onInterstitialFailedToShow(Error err) { full_.onDisplayFailed(err); }
  void onInterstitialClickEvent() { full_.onClicked(); }
  void OnInterstitialDismissedEvent() { full_.onDismissed(); }
  void OnInterstitialAdPaidEvent(const int&, const std::string&, const int64_t&) {}
  void OnRewardedAdLoadedEvent() { gift_.onLoaded(); }
  void OnRewardedAdFailedEvent(Error) { gift_.onLoadFailed(); }
  void OnRewardedAdFailedToDisplayEvent(Error err) { gift_.onDisplayFailed(err); }
  void OnRewardedAdDisplayedEvent() { gift_.onDisplayed(); }
  void OnRewardedAdClickEvent() { gift_.onClicked(); }
  void OnRewardedAdDismissedEvent() { gift_.onDismissed(); }
  void OnRewardedAdReceivedRewardEvent() { gift_.onReward(); }
  void OnRewardedAdPaidEvent(const int&, const std::string&, const int64_t&) {}

  // Must stay above the three format objects: members are initialised in the order of declaration,
  // and the initialisers below already use this reference.
  const TwinTraits& traits_;
  /// A click of the ad on the screen has gone to attribution.
  bool adsIsClick = false;
  // `*this` can be passed as an AdsBase here, because the base is constructed before the members.
  TwinBanner banner_{*this, traits_};
  // Both full-screen objects get the same flag, and a display of either format resets it.
  TwinFullScreen full_{*this, traits_, FullScreenShow::Kind::Interstitial, adsIsClick};
  TwinFullScreen gift_{*this, traits_, FullScreenShow::Kind::Rewarded, adsIsClick};
  // Declared last and therefore destroyed first, so the subscriptions go before the objects that
  // their handlers use.
  std::vector<Subscription> subscriptions_;
};

} // namespace brixo
