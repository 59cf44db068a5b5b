#pragma once

#include "sdk/networks/absent/RefusingNativeAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// App-open ads and native interstitials of MAX through our own plugin, which this product ships without.
class AdsMaxMy : public RefusingNativeAdapter {
public:
  std::string getname() override { return "adsmaxMy"; }
  void InitAds() override;

  bool showOpenAd(Name, float, bool isShow2, bool, AdCallBack) override {
    isOpenAd2 = isShow2;
    return false;
  }

private:
  void tryLoadOpenAd(const FullRecord& placement) override { failLoad(*placement); }

  /// No instance has built its placements in this run.
  static inline bool isdoinit = true;
};

} // namespace corvel::sdk

using corvel::sdk::AdsMaxMy;

} // namespace brixo
