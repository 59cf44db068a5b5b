#pragma once

#include "sdk/networks/absent/RefusingNativeAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// Native interstitials of Meta's Audience Network, which this product ships without.
class AdsAFbMy : public RefusingNativeAdapter {
public:
  std::string getname() override { return "adsFbMy"; }
  void InitAds() override;
  void setCfNtFullFbExcluse(Name /*tuning*/) {}

  bool showFull(Name, float, bool, AdCallBack) override { return false; }
  void loadNativeIcFull(Name, AdCallBack cb) override { refuse(cb); }
  bool showNativeIcFull(Name pl, const ShowTerms& terms, AdCallBack) override { return showNativeFull(pl, terms, {}); }
  int getNativeIcFullLoaded(Name) override { return 0; }

  /// The percentage of its revenue that is to be reported.
  static inline int FbPerPost = 5;

private:
  void tryLoadNativeIcFull(const FullRecord& placement) override { failLoad(*placement); }
  void initNativeFull(Placements<AdPlacementFull>& dic, std::string_view logPrefix);

  /// No instance has built its placements in this run.
  static inline bool isdoinit = true;
};

} // namespace corvel::sdk

using corvel::sdk::AdsAFbMy;

} // namespace brixo
