/*
 * Forwards the operations of a twin plugin to its Java object and turns that object's callbacks
 * into the events of `Relay`. Plain commands go through `send`, which drops them when there is no
 * object; loads go through `load`, which then posts the format's failure event instead; shows go
 * through `ask` and answer false. On the way back, each callback name is tied to one event, which
 * is delivered only while the relay exists.
 */
#pragma once

#include "sdk/networks/mytarget_yandex/TwinEvents.h"
#include "sdk/networks/mytarget_yandex/TwinIF.h"
#include "sdk/networks/relay/PluginProxy.h"

namespace brixo {

/// The Java object of one of the twin plugins. It reports to the events of `Relay`. Where the object could not be
/// created, every load fails.
template <class Relay>
class TwinProxy : public PluginProxy, public TwinIF {
public:
  TwinProxy(std::string_view className, std::string interfaceName) : PluginProxy(std::move(interfaceName)) {
    // The Java object receives this proxy when it is created and may report from then on, so the
    // routes must be in place first. They keep references into `Relay::events`, which therefore
    // has to outlive the proxy.
    routeCallbacks(Relay::events);
    createPlugin(className);
  }

  void Initialize() override { send("Initialize"); }
  void addTestDevice(Text deviceId) override { send("addTestDevice", deviceId); }
  void setTestMode(bool isTestMode) override { send("setTestMode", isTestMode); }
  // Not part of `TwinIF`, so a relay that holds the proxy as a `TwinIF` cannot reach it.
  void setLog(bool isLog) { send("setLog", isLog); }
  void setBannerPos(int pos, int width, float dxCenter) override { send("setBannerPos", pos, width, dxCenter); }
  void showBanner(Text adsId, int pos, int width, int orien, bool iPad, float dxCenter) override {
    load(Relay::events.onBNLoadFail, "showBanner", adsId, pos, width, orien, iPad, dxCenter);
  }
  void hideBanner() override { send("hideBanner"); }
  void clearCurrFull() override { send("clearCurrFull"); }
  void loadFull(Text adsId) override { load(Relay::events.onInterstitialLoadFail, "loadFull", adsId); }
  bool showFull() override { return ask("showFull"); }
  void clearCurrGift() override { send("clearCurrGift"); }
  void loadGift(Text adsId) override { load(Relay::events.onRewardLoadFail, "loadGift", adsId); }
  bool showGift() override { return ask("showGift"); }

private:
  // Posting puts the failure on the callback queue, so it arrives on the main thread, just like a
  // load failure that the plugin itself reports.
  void load(const TwinEvents::Failure& onFail, std::string_view method, const auto&... arguments) const {
    isConnected() ? send(method, arguments...) : onFail.post("the plugin is missing");
  }

  void routeCallbacks(const TwinEvents& events) {
    route<Relay>("onBannerLoaded", events.onBNLoaded);
    route<Relay>("onBannerClose", events.onBNClose);
    route<Relay>("onBannerOpen", events.onBNOpen);
    route<Relay>("onBannerImpression", events.onBNImpression);
    route<Relay>("onFullLoaded", events.onInterstitialLoaded);
    route<Relay>("onFullShowed", events.onInterstitialShowed);
    route<Relay>("onFullDismissed", events.onInterstitialDismissed);
    route<Relay>("onFullImpresstion", events.onInterstitialImpresstion);
    route<Relay>("onGiftLoaded", events.onRewardLoaded);
    route<Relay>("onGiftShowed", events.onRewardShowed);
    route<Relay>("onGiftDismissed", events.onRewardDismissed);
    route<Relay>("onGiftImpresstion", events.onRewardImpresstion);
    route<Relay>("onGiftReward", events.onRewardReward);
    route<Relay>("onBannerLoadFail", events.onBNLoadFail);
    route<Relay>("onFullLoadFail", events.onInterstitialLoadFail);
    route<Relay>("onFullFailedToShow", events.onInterstitialFailedToShow);
    route<Relay>("onGiftLoadFail", events.onRewardLoadFail);
    route<Relay>("onGiftFailedToShow", events.onRewardFailedToShow);
    route<Relay>("onBannerPaidEvent", events.onBNPaid);
    route<Relay>("onFullPaidEvent", events.onInterstitialPaid);
    route<Relay>("onGiftPaidEvent", events.onRewardPaid);
    // The events object chooses the delivery of banner clicks, while the clicks of the two
    // full-screen formats run on the plugin's own thread without the queue.
    route<Relay>("onBannerClick", events.onBNClick, events.bannerClick);
    route<Relay>("onFullClick", events.onInterstitialClick, Delivery::AtOnce);
    route<Relay>("onGiftClick", events.onRewardClick, Delivery::AtOnce);
  }
};

} // namespace brixo
