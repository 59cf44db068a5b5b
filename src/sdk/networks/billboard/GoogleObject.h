#pragma once

#include "engine/storage/Preferences.h"
#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {
namespace corvel::sdk {

/// Shows only with an ad of its own, never for the house contents.
class GoogleObject : public BaseAdCanvasObject {
public:
  bool isLoaded() override { return isAdLoaded; }

  // Where the network connects.
  void loadAd() {}
  void OnAdLoaded() { showAds(); }
  void OnAdLoadFail() {}
  void OnAdImplession() {}
  void OnAdClick() {}

  int isLoadOther = 1;

private:
  void onStart() override { isAdLoaded = false; }
  void showIfReady() override {
    isAdLoaded ? showAds() : hideAds();
    isLoadOther = prefs().getInt("cf_adcanvas_loadotherfgg", 1);
  }
};

} // namespace corvel::sdk

using corvel::sdk::GoogleObject;

} // namespace brixo
