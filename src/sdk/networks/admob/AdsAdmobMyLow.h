#pragma once

#include "sdk/networks/RefusingAdapter.h"
#include "sdk/networks/admob/formats/FullScreenFormat.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyLowBridge.h"

namespace brixo {
namespace corvel::sdk {

/// AdMob interstitials of lower price floors, from a list and a plugin object of their own. It serves nothing else.
class AdsAdmobMyLow : public RefusingAdapter {
public:
  std::string getname() override { return "adsmobMyLow"; }
  void InitAds() override { isEnable = true; }
  /// Adds or updates the placements of these unit lines.
  void initIdLow(const std::string& slid);

  void loadFull(Name pl, AdCallBack cb) override { interstitial_.load(pl, cb); }
  bool showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) override {
    return interstitial_.show(pl, {.timeDelay = timeDelay, .isShow2 = isShow2}, cb);
  }
  int getFullLoaded(Name pl) override { return interstitial_.loadedState(pl); }
  void clearCurrFull(Name pl) override { interstitial_.clear(pl); }

private:
  void AdsAwake() override { isEnable = true; }
  void onStart() override;
  void tryLoadFull(const FullRecord& adpl) override { interstitial_.tryLoad(adpl); }

  /// The stored list has not been read in this process.
  static inline bool isdoinit = true;

  AdmobState state_;
  FullScreenFormat interstitial_{{*this, state_, AdmobCalls::of<AdsAdmobMyLowBridge>}, admobRows::lowFloor};
};

} // namespace corvel::sdk

using corvel::sdk::AdsAdmobMyLow;

} // namespace brixo
