/*
 * Binds the shared TwinProxy to myTarget's bridge and to the Java names of its plugin.
 */
#pragma once

#include "sdk/networks/mytarget_yandex/AdsMyTargetBridge.h"
#include "sdk/networks/mytarget_yandex/TwinProxy.h"

namespace brixo::corvel::plugin::Android {

class AdsMyTargetAndroid : public TwinProxy<AdsMyTargetBridge> {
public:
  // Both names are plain strings, so renaming a class on the Java side goes unnoticed by the C++
  // compiler.
  static constexpr const char* AdsMyTargetName = "corvel.plugin.myads.mytarget.AdsMyTarget";
  static constexpr const char* IFAdsMyTargetName = "corvel.plugin.myads.mytarget.IFAdsMyTarget";

  AdsMyTargetAndroid() : TwinProxy(AdsMyTargetName, IFAdsMyTargetName) {}

  const JavaHandle& adsMyTarget() const { return plugin(); }
};

} // namespace brixo::corvel::plugin::Android
