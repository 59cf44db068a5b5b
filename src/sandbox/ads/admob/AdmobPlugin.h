#pragma once

#include <list>

#include "platform/JavaObject.h"
#include "sandbox/ads/admob/AdmobFullScreen.h"
#include "sandbox/ads/admob/AdmobView.h"

namespace brixo {

/// One object of the Java AdMob plugin. It serves whether or not it was initialised, and takes the tuning values
/// without acting on them.
class AdmobPlugin : public JavaObject {
public:
  static constexpr const char* javaName = "corvel.plugin.myads.adsmob.AdsAdmobMy";

  /// `interstitialName` names its interstitials in the settings.
  AdmobPlugin(Sandbox& sandbox, JavaRef proxy, const std::string& interstitialName);

private:
  using Text = const std::string&;

  void defineSetUp();
  void defineRectangle();
  void defineNativeViews();
  void defineInterstitial(Text format);
  void defineRewarded();
  void defineAppOpen();
  void defineRewardedInterstitial(int typeAds, Text format, Text load, Text show);
  void defineNative(int typeAds, Text format, AdLayout layout, Text load, Text show);
  void definePage(int typeAds, Text format, Text load, Text show);
  void defineStrip(int typeAds, Text format, AdmobView::Kind kind, Text suffix);

  AdmobView& addView(int typeAds, Text format, AdmobView::Kind kind = AdmobView::Kind::Plain);
  AdmobFullScreen& addFullScreen(int typeAds, Text format);

  Sandbox& sandbox_;
  JavaRef proxy_;
  std::list<AdmobView> views_;
  std::list<AdmobFullScreen> fullScreens_;
};

} // namespace brixo
