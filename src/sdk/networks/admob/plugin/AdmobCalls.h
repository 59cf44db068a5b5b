#pragma once

#include <memory>

#include "sdk/core/SdkUtil.h"
#include "sdk/networks/admob/plugin/AdmobProxy.h"

namespace brixo {

/// The downward half of both AdMob relays. Most operations pass through as they are; those named here add the tablet
/// test, or a delay or an offset of 0. Without a plugin, calls do nothing and shows answer false.
class AdmobCalls : public AdsAdmobMyIF {
public:
  /// Those of a relay, whether or not it is in the scene.
  template <class Relay>
  static AdmobCalls& of() {
    static AdmobCalls absent;
    return Relay::Exists() ? Relay::Instance() : absent;
  }

  bool isConnected() const { return adsAdmobIF && adsAdmobIF->isConnected(); }
  JavaValue callJava(std::string_view method, const JavaArguments& arguments) override {
    return adsAdmobIF ? adsAdmobIF->callJava(method, arguments) : false;
  }

  void loadBanner(Text placement, Text adsId) { Plugin::loadBanner(placement, adsId, SdkUtil::isiPad()); }
  void loadBannerCl(Text placement, Text adsId) { Plugin::loadBannerCl(placement, adsId, SdkUtil::isiPad()); }
  void loadBnNt(Text placement, Text adsId) { Plugin::loadBnNt(placement, adsId, SdkUtil::isiPad()); }
  bool showBanner(Text placement, int pos, int width, int maxH, int orien, float dxCenter) {
    return Plugin::showBanner(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
  }
  bool showBannerCl(Text placement, int pos, int width, int maxH, int orien, float dxCenter) {
    return Plugin::showBannerCl(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
  }
  bool showBnNt(Text placement, int pos, int width, int maxH, int orien, float dxCenter, int trefresh) {
    return Plugin::showBnNt(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter, 0, trefresh);
  }

  bool showOpenAd(Text placement) { return Plugin::showOpenAd(placement, 0); }
  bool showFull(Text placement, int timeDelay = 0) { return Plugin::showFull(placement, timeDelay); }
  bool showFullRwInter(Text placement) { return Plugin::showFullRwInter(placement, 0); }
  bool showFullRwRw(Text placement) { return Plugin::showFullRwRw(placement, 0); }

protected:
  std::unique_ptr<AdmobProxy> adsAdmobIF;

private:
  using Plugin = AdsAdmobMyIF;
};

} // namespace brixo
