/*
 * Starts an adapter and connects it to its plugin. Each format's unit ids are read from the
 * configuration, or from the built-in ones, and handed to the object that serves the format. The
 * plugin's events are then subscribed to, with clicks taking a detour through a queue because of
 * their thread.
 */
#include "sdk/networks/mytarget_yandex/TwinAdapter.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {

void TwinAdapter::InitAds() {
  // A missing relay doesn't keep the adapter from being enabled; later requests find it missing
  // and are answered with a failure.
  if (TwinIF* relay = traits_.relay()) relay->Initialize();
  isEnable = true;
}

void TwinAdapter::onStart() {
  // Without the controller the adapter isn't subscribed to the plugin either.
  if (!advhelper) return;
  initBanner();
  initFull();
  initGift();
  fullAdNetwork = giftAdNetwork = traits_.word;
  // Comes after the placements are built, so that the handlers have records to work on.
  subscribe(traits_.events);
}

void TwinAdapter::initBanner() {
  rebuild(traits_.bannerUnits, [this](const std::string& ids) { banner_.rebuild(ids); });
}

void TwinAdapter::initFull() {
  rebuild(traits_.fullUnits, [this](const std::string& ids) { full_.rebuild(ids); });
}

void TwinAdapter::initGift() {
  rebuild(traits_.giftUnits, [this](const std::string& ids) { gift_.rebuild(ids); });
}

void TwinAdapter::rebuild(const TwinUnits& units, const std::function<void(const std::string&)>& fill) {
  if (!advhelper) return; // a scene without the controller has no configuration to read
  const auto fromConfiguration = [&] {
    // This is a reference, so built-in ids chosen on the next line are also stored in the
    // configuration.
    std::string& ids = *advhelper->currConfig.*units.configured;
    // Two characters or fewer count as not configured: "[]" is replaced, while a text of three
    // characters is kept.
    if (ids.size() <= 2) ids = units.builtIn.read();
    fill(ids);
  };
  logFailureOf(fromConfiguration, units.failurePrefix);
}

bool TwinAdapter::showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) {
  // Noted even if the show is then refused.
  isFull2 = isShow2;
  return full_.show(pl, timeDelay, std::move(cb));
}

template <class... Values>
void TwinAdapter::listen(RelayEvent<Values...>& event, void (TwinAdapter::*handler)(const Values&...)) {
  // The handler is bound to a bare `this`, so the subscription is kept in a member and goes when
  // the adapter does.
  subscriptions_.push_back(event.subscribe(std::bind_front(handler, this)));
}

/// Clicks come on the plugin's thread, where nothing of the adapter may be touched.
void TwinAdapter::listenToClicks(RelayEvent<>& event, void (TwinAdapter::*handler)()) {
  // Made here and not in the callback, so that the callback captures only `report` and reads no
  // member of the adapter on the wrong thread.
  const std::function<void()> report = guarded(this, std::bind_front(handler, this));
  subscriptions_.push_back(event.subscribe([report] { AdsProcessCB::Instance().Enqueue(report); }));
}

// Must run once for an adapter, since each call adds a further set of subscriptions and the
// handlers would run twice. The close, open and impression events have no handler here.
void TwinAdapter::subscribe(TwinEvents& events) {
  listen(events.onBNLoaded, &TwinAdapter::OnBannerAdLoadedEvent);
  listen(events.onBNLoadFail, &TwinAdapter::OnBannerAdLoadFailedEvent);
  listen(events.onBNPaid, &TwinAdapter::OnBannerAdPaidEvent);
  listenToClicks(events.onBNClick, &TwinAdapter::OnBannerAdClickEvent);
  listen(events.onInterstitialLoaded, &TwinAdapter::OnInterstitialLoadedEvent);
  listen(events.onInterstitialLoadFail, &TwinAdapter::OnInterstitialFailedEvent);
  listen(events.onInterstitialShowed, &TwinAdapter::OnInterstitialDisplayedEvent);
  listen(events.onInterstitialFailedToShow, &TwinAdapter::onInterstitialFailedToShow);
  listenToClicks(events.onInterstitialClick, &TwinAdapter::onInterstitialClickEvent);
  listen(events.onInterstitialDismissed, &TwinAdapter::OnInterstitialDismissedEvent);
  listen(events.onInterstitialPaid, &TwinAdapter::OnInterstitialAdPaidEvent);
  listen(events.onRewardLoaded, &TwinAdapter::OnRewardedAdLoadedEvent);
  listen(events.onRewardLoadFail, &TwinAdapter::OnRewardedAdFailedEvent);
  listen(events.onRewardFailedToShow, &TwinAdapter::OnRewardedAdFailedToDisplayEvent);
  listen(events.onRewardShowed, &TwinAdapter::OnRewardedAdDisplayedEvent);
  listenToClicks(events.onRewardClick, &TwinAdapter::OnRewardedAdClickEvent);
  listen(events.onRewardDismissed, &TwinAdapter::OnRewardedAdDismissedEvent);
  listen(events.onRewardReward, &TwinAdapter::OnRewardedAdReceivedRewardEvent);
  listen(events.onRewardPaid, &TwinAdapter::OnRewardedAdPaidEvent);
}

} // namespace brixo
