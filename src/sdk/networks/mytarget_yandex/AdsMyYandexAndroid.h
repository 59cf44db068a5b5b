/*
 * Binds the shared TwinProxy to Yandex's bridge and to the Java names of its plugin.
 */
#pragma once

#include "sdk/networks/mytarget_yandex/AdsMyYandexBridge.h"
#include "sdk/networks/mytarget_yandex/TwinProxy.h"

namespace brixo::corvel::plugin::Android {

class AdsMyYandexAndroid : public TwinProxy<AdsMyYandexBridge> {
public:
  // Both names are plain strings, so renaming a class on the Java side goes unnoticed by the C++
  // compiler.
  static constexpr const char* AdsMyYandexName = "corvel.plugin.myads.myyandex.AdsMyYandex";
  static constexpr const char* IFAdsMyYandexName = "corvel.plugin.myads.myyandex.IFAdsMyYandex";

  AdsMyYandexAndroid() : TwinProxy(AdsMyYandexName, IFAdsMyYandexName) {}

  const JavaHandle& adsMyYandex() const { return plugin(); }
};

} // namespace brixo::corvel::plugin::Android
