#pragma once

#include "sdk/networks/RefusingAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// TopOn, which this product ships without.
class AdsToponMe : public RefusingAdapter {
public:
  static constexpr auto fields() { return AdsBase::fields() + Fields{FIELD(appkey), FIELD(splashAdId)}; }

  std::string getname() override { return "topon"; }
  void InitAds() override {}
  bool showBanner(Name, int, int, int, AdCallBack cb, float, bool) override { return refuse(cb); }
  void loadSplashAds() {}
  bool showSplashAds() { return false; }

  /// Settings of the TopOn account, for the scene to give.
  std::string appkey, splashAdId;
};

} // namespace corvel::sdk

using corvel::sdk::AdsToponMe;

} // namespace brixo
