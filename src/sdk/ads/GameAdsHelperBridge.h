#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "sdk/ads/fullscreen/ResumeAd.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// Receives the plugin's messages about its app-open ad, the player's consent, and the app's return to the front.
class GameAdsHelperBridge : public Component, public SharedInstance<GameAdsHelperBridge> {
public:
  /// Tells the listeners that no consent form was shown.
  static void engineOnNotShowCMP();

  /// 0 with the plugin's text when the form shows, 0 with "0" when none does, and 1 with the consent string.
  static inline Event<int, const std::string&> CBRequestGDPR;

private:
  using Text = const std::string&;

  void onCreate() override;
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override;
  bool onAppOpenMessage(std::string_view method, Text text);

  void showOpenAd(Text text);
  void onAppOpenAdLoad(Text text);
  void onAppOpenAdLoadResult(Text text);
  void onAppOpenAdPaidEvent(Text text);
  void onAppOpenAdImpression(Text) {}
  void onAppOpenAdClicked(Text text);
  void onAppOpenAdShowFailed(Text text);
  void onAppOpenAdDismiss(Text text);

  static void requestIDFACallBack(const std::optional<std::string>& status);
  static void onConsentFormShown(std::string_view logText, Text text);
  static void onConsent(std::string_view logPrefix, Text text);
  void gameIsBecomeActive();
  static void waitCheckAdsCloseErr();

  ResumeAd resumeAd_;
  /// A click has gone to attribution since the last paid event.
  bool openIsClick = false;
  Subscription formNotShown_;
};

} // namespace brixo
