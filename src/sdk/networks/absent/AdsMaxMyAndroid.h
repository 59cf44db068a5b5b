/*
 * Passes the operations of AdsMaxMyIF on to a Java object, by the name of the Java method. An
 * operation without a result goes through send, one that returns a bool through ask, and both act
 * on the object that PluginProxy holds.
 */
#pragma once

#include "sdk/networks/absent/AdsMaxMyIF.h"
#include "sdk/networks/relay/PluginProxy.h"

namespace brixo::corvel::plugin::Android {

/// The Java object of our own MAX plugin, for a build that carries it. It reports to `AdsMaxMyBridge`.
class AdsMaxMyAndroid : public PluginProxy, public AdsMaxMyIF {
public:
  static constexpr const char* AdsMaxMyName = "corvel.plugin.myads.adsmax.AdsMaxMy";
  static constexpr const char* IFAdsMaxMyName = "corvel.plugin.myads.adsmax.IFAdsMaxMy";

  AdsMaxMyAndroid();

  const JavaHandle& adsMaxMy() const { return plugin(); }

  void Initialize(Text appId) override { send("Initialize", appId); }
  // This and the next are not part of AdsMaxMyIF, so a caller needs this type to reach them.
  void setLog(bool isLog) { send("setLog", isLog); }
  void setTestDevices(Text testDevices) { send("setTestDevices", testDevices); }
  void loadOpenAd(Text placement, Text adsId) override { send("loadOpenAd", placement, adsId); }
  bool showOpenAd(Text placement, int) override { return ask("showOpenAd", placement); }
  void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override {
    // The last value goes over as a bool: 1 gives true, 0 and below give false.
    send("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
  }
  void loadNativeFull(Text placement, Text adsId, int) override { send("loadNativeFull", placement, adsId); }
  bool showNativeFull(Text placement, int timeShowBtClose, int timeDelay, bool) override {
    return ask("showNativeFull", placement, timeShowBtClose, timeDelay);
  }
};

} // namespace brixo::corvel::plugin::Android
