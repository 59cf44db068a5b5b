#pragma once

#include "sdk/networks/admob/plugin/AdmobProxy.h"

namespace brixo::corvel::plugin::Android {

/// The plugin object that serves all formats.
class AdsAdmobMyAndroid : public AdmobProxy {
public:
  AdsAdmobMyAndroid();

  void setTestDevices(Text testDevices) { send("setTestDevices", testDevices); }
};

/// The second plugin object, for the lower-floor interstitials. It does not send the calls of the later formats.
class AdsAdmobMyLowAndroid : public AdmobProxy {
public:
  AdsAdmobMyLowAndroid();

  JavaValue callJava(std::string_view method, const JavaArguments& arguments) override;
};

/// The listener of an earlier plugin, which placed one native view. Nothing creates it.
class AdsAdmobMy : public JavaProxy {
public:
  AdsAdmobMy();
  ~AdsAdmobMy() { disconnect(); }

  void showNative(const std::string& /*nativeId*/, float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
  void hideNative() {}

  Event<> HandleOnNativeLoaded, HandleOnNativeLoadFail;
};

} // namespace brixo::corvel::plugin::Android
