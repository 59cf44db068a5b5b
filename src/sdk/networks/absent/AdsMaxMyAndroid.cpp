/*
 * Turns the Java plugin's callbacks into MaxMyReport records and passes them to the events of
 * AdsMaxMyBridge. The constructor binds a handler to each callback name, and the handlers meet in
 * receive.
 */
#include "sdk/networks/absent/AdsMaxMyAndroid.h"

#include "sdk/networks/absent/AdsMaxMyBridge.h"

namespace brixo::corvel::plugin::Android {
namespace {

using Text = const std::string&;

void receive(int typeAds, PluginCallback callback, const MaxMyReport& report) {
  // An event that arrives while no bridge instance exists is dropped.
  if (AdsMaxMyBridge::Exists()) AdsMaxMyBridge::events.handle(typeAds, callback, report);
}

/// The Java signature that most of the callbacks have.
auto plain(PluginCallback callback) {
  return [callback](int typeAds, Text placement, Text adId, Text adnet) {
    receive(typeAds, callback, {placement, adId, adnet});
  };
}

} // namespace

AdsMaxMyAndroid::AdsMaxMyAndroid() : PluginProxy(IFAdsMaxMyName) {
  using enum PluginCallback;
  on("onLoaded", plain(Loaded));
  on("onImpresstion", plain(Impresstion));
  on("onClick", plain(Click));
  on("onDismissed", plain(Dismissed));
  on("onRewarded", plain(Reward));
  on("onLoadFail", [](int typeAds, Text placement, Text adId, Text err) {
    // The report is filled by position, so the empty third value keeps the error text out of the
    // network's place.
    receive(typeAds, LoadFail, {placement, adId, "", err});
  });
  on("onShowFail", [](int typeAds, Text placement, Text adId, Text adnet, Text err) {
    receive(typeAds, FailedToShow, {placement, adId, adnet, err});
  });
  // This one alone names the network first.
  on("onShowed", [](int typeAds, Text placement, Text adnet, Text adId) {
    // Swaps the last two arguments back into the report's order of ad id, then network.
    receive(typeAds, Showed, {placement, adId, adnet});
  });
  on("onPaidEvent", [](int typeAds, Text placement, Text adsId, Text netName, Text format, Text adPlacement,
                       Text netPlacement, double value) {
    receive(typeAds, Paid, {placement, adsId, netName, "", format, adPlacement, netPlacement, value});
  });
  on("onDesTroyAd", [](int, Text, Text) {});
  // Comes last, so that the handlers are in place before the plugin can call them.
  createPlugin(AdsMaxMyName);
}

} // namespace brixo::corvel::plugin::Android
