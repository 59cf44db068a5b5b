/*
 * Connects the callbacks of the Java plugin to AdsFbMyBridge. The constructor binds a handler to
 * each Java callback name and creates the plugin object last; from then on each report runs
 * through the relay function with its ad type, its PluginCallback and its texts.
 */
#include "sdk/networks/facebook/AdsFbMyAndroid.h"

#include "sdk/networks/facebook/AdsFbMyBridge.h"

namespace brixo::corvel::plugin::Android {

AdsFbMyAndroid::AdsFbMyAndroid() : PluginProxy(IFadsFbMyName) {
  using enum PluginCallback;
  using Callback = std::pair<const char*, PluginCallback>;
  // A compile-time constant, which is why the lambdas below can call it without capturing it.
  constexpr ReportReceiver receive = toRelay<AdsFbMyBridge>;
  for (const Callback& plain : {Callback{"onLoaded", Loaded},
                                {"onShowed", Showed},
                                {"onImpresstion", Impresstion},
                                {"onClick", Click},
                                {"onDismissed", Dismissed},
                                {"onRewarded", Reward}}) {
    on(plain.first, [plain](int typeAds, Text placement, Text adId) {
      receive(typeAds, plain.second, {placement, adId});
    });
  }
  for (const Callback& failure : {Callback{"onLoadFail", LoadFail}, {"onShowFail", FailedToShow}}) {
    on(failure.first, [failure](int typeAds, Text placement, Text adId, Text err) {
      // Fields are named here because err is set on top of the two ids.
      receive(typeAds, failure.second, {.placement = placement, .adsId = adId, .err = err});
    });
  }
  on("onPaidEvent", paidCallback(receive));
  on("onDesTroyAd", [](int, Text, Text) {});
  createPlugin(adsFbMyName);
}

} // namespace brixo::corvel::plugin::Android
