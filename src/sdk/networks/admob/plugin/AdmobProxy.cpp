/*
 * Turns the Java plugin's named callbacks into typed reports for one receiver, and carries calls
 * the other way while connected. Handlers are registered before createPlugin, so they are in place
 * once the plugin object exists.
 */
#include "sdk/networks/admob/plugin/AdmobProxy.h"

namespace brixo {

AdmobProxy::AdmobProxy(ReportReceiver receive) : PluginProxy(IFAdsAdmobMyName) {
  using enum PluginCallback;
  using Source = const std::optional<std::string>&;
  const std::pair<const char*, PluginCallback> plainCallbacks[] = {
      {"onLoaded", Loaded}, {"onShowed", Showed},       {"onImpresstion", Impresstion},
      {"onClick", Click},   {"onDismissed", Dismissed}, {"onRewarded", Reward}};
  for (const auto& [name, callback] : plainCallbacks) {
    // Both captures are copies, because the handlers run after this loop has ended.
    on(name, [receive, kind = callback](int typeAds, Text placement, Text adId, Source adnet) {
      receive(typeAds, kind, {placement, adId, adnet});
    });
  }
  // This callback brings no ad source, so naming the fields keeps the error out of the third one,
  // where the others put adnet.
  on("onLoadFail", [receive](int typeAds, Text placement, Text adId, Text err) {
    receive(typeAds, LoadFail, {.placement = placement, .adsId = adId, .err = err});
  });
  on("onShowFail", [receive](int typeAds, Text placement, Text adId, Source adnet, Text err) {
    receive(typeAds, FailedToShow, {placement, adId, adnet, err});
  });
  on("onPaidEvent", paidCallback(receive));
  // Accepted but not passed on to the receiver.
  on("onDesTroyAd", [](int, Text, Text) {});
  createPlugin(AdsAdmobMyName);
}

JavaValue AdmobProxy::callJava(std::string_view method, const JavaArguments& arguments) {
  return isConnected() ? adsAdmobMy().invoke(method, arguments) : false;
}

} // namespace brixo
