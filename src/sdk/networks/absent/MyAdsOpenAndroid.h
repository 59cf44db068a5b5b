#pragma once

#include "sdk/networks/absent/MyAdsOpenBridge.h"

namespace brixo::corvel::plugin::Android {

/// The platform's side of the open-ad plugin. It calls nothing, and hands its callbacks to the relay if there is one.
class MyAdsOpenAndroid : public MyAdsOpenIF {
public:
  static constexpr const char* MyAdsOpenName = "corvel.plugin.myopenads.MyAdsOpen";
  static constexpr const char* IFMyAdsOpenName = "corvel.plugin.myopenads.IFMyAdsOpen";

  void onLoaded() const { tell(&MyAdsOpenBridge::CBLoaded); }
  void onLoadFail(Text err) const { tell(&MyAdsOpenBridge::CBLoadFail, err); }
  void onStart() const { tell(&MyAdsOpenBridge::CBOpen); }
  void onClose() const { tell(&MyAdsOpenBridge::CBClose); }

private:
  static void tell(auto handler, const auto&... arguments) {
    if (const MyAdsOpenBridge* relay = MyAdsOpenBridge::Find()) (relay->*handler)(arguments...);
  }
};

} // namespace brixo::corvel::plugin::Android
