/*
 * Forwards the operations of AdsFbMyIF to a Java plugin object by method name. The calls that only
 * command go through send, while the show calls go through ask and return its answer to the
 * caller. Reports travel the other way, through handlers that the constructor binds.
 */
#pragma once

#include "sdk/networks/facebook/AdsFbMyIF.h"
#include "sdk/networks/relay/PluginProxy.h"

namespace brixo::corvel::plugin::Android {

/// The object of the Java Audience Network plugin, for a build that carries it. It reports to `AdsFbMyBridge`.
class AdsFbMyAndroid : public PluginProxy, public AdsFbMyIF {
public:
  static constexpr const char* adsFbMyName = "corvel.plugin.myads.adsfb.AdsFbMy";
  static constexpr const char* IFadsFbMyName = "corvel.plugin.myads.adsfb.IFAdsFbMy";

  AdsFbMyAndroid();

  const JavaHandle& adsFbMy() const { return plugin(); }

  void Initialize() override { send("Initialize"); }
  void setLog(bool isLog) override { send("setLog", isLog); }
  // Not part of AdsFbMyIF, so it can't be reached through a pointer to that interface.
  void setTestDevices(Text testDevices) { send("setTestDevices", testDevices); }
  void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override {
    // The sixth value goes over as a flag: 1 or more becomes true, 0 or less false.
    send("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
  }
  void setCfNtFullFbExcluse(int rows, int columns, Text areaExcluse) override {
    // The Java method has a different name from this one.
    send("setCfAreaExcluseFlicAsFull", rows, columns, areaExcluse);
  }
  // The orientation is dropped, as the Java call takes two texts only.
  void loadNativeFull(Text placement, Text adsId, int) override { send("loadNativeFull", placement, adsId); }
  bool showNativeFull(Text placement, bool isNham, int timeShowBtClose, int timeDelay, bool) override {
    return ask("showNativeFull", placement, isNham, timeShowBtClose, timeDelay);
  }
  void loadNativeIcFull(Text placement, Text adsId, int) override { send("loadNativeIcFull", placement, adsId); }
  bool showNativeIcFull(Text placement, bool isNham, int timeShowBtClose, int timeDelay, bool) override {
    return ask("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay);
  }
};

} // namespace brixo::corvel::plugin::Android
