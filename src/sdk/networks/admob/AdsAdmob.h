#pragma once

#include "sdk/networks/RefusingAdapter.h"

namespace brixo {
namespace corvel::sdk {

/// The AdMob adapter that serves nothing. The controller registers `AdsAdmobMy` only when this one fills its slot.
class AdsAdmob : public RefusingAdapter {
public:
  std::string getname() override { return "adsmob"; }
  void InitAds() override;

  bool showBanner(Name, int, int, int, AdCallBack cb, float, bool) override { return refuse(cb); }
  void loadCollapseBanner(Name, AdCallBack cb) override { refuse(cb); }
  void loadRectBanner(Name, AdCallBack cb) override { refuse(cb); }
  bool showNative(Name, AdsNativeObject*, bool, AdCallBack cb) override { return refuse(cb); }

private:
  void tryLoadCollapseBanner(const BannerRecord& adpl) override { failLoad(*adpl); }
  void tryLoadRectBanner(const BannerRecord& adpl) override { failLoad(*adpl); }
};

} // namespace corvel::sdk

using corvel::sdk::AdsAdmob;

} // namespace brixo
