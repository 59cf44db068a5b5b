#pragma once

#include "sdk/ads/AdsHelper.h"
#include "sdk/networks/admob/AdmobState.h"
#include "sdk/networks/admob/plugin/AdmobCalls.h"

namespace brixo {

/// The adapter as its formats see it.
struct AdmobHost {
  AdsBase& adapter;
  AdmobState& state;
  AdmobCalls& (*plugin)();

  /// Null when the scene gave the adapter no controller.
  AdsHelper* ads() const { return adapter.advhelper.get(); }
  int bnOrien() const { return ads() ? static_cast<int>(ads()->bnOrien) : 0; }

  /// Asks the controller for a plain banner of the size of the last collapsible one.
  void showBannerAsCollapsible(const std::string& placement, AD_BANNER_POS location) const {
    ads()->showBanner(placement, {location, ads()->bnOrien, 0, adapter.bnClWidth, ads()->bnMaxH, state.bnClDxCenter});
  }
};

} // namespace brixo
