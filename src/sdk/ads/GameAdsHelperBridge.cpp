/*
 * Turns named messages, whose app-open texts are lists split at semicolons, into ad reports,
 * analytics events and consent notices. onMessage serves the consent, tracking and activity
 * messages at once and passes the remaining names to onAppOpenMessage, which hands the matching
 * handler to AdsProcessCB. The load, paid and click reports take the placement from whereabouts,
 * while the two handlers that end a show take it from resumeAd_. openIsClick links clicks to paid
 * events, so that attribution hears at most one click between two of them.
 */
#include "sdk/ads/GameAdsHelperBridge.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "sdk/ads/Mediation.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/ConsentForm.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {

constexpr int appOpenFormatCode = 7;
const std::string format = "openad", platform = "admob";

const std::string& currPlacement() { return whereabouts().currPlacement; }

} // namespace

REGISTER_COMPONENT(GameAdsHelperBridge);

void GameAdsHelperBridge::onCreate() {
  // A copy whose claim fails takes neither the name nor the subscription. A second subscription
  // would raise CBRequestGDPR twice for one unshown form.
  if (!claimInstance()) return;
  node().name = "GameAdsHelperBridge";
  formNotShown_ = ConsentForm::CBNotShowCMP.subscribe(&engineOnNotShowCMP);
}

// An absent text becomes an empty string, except for requestIDFACallBack, which treats absent and
// empty differently. The answer tells whether the name is known, not whether the text was usable.
bool GameAdsHelperBridge::onMessage(std::string_view method, const std::optional<std::string>& text) {
  if (method == "requestIDFACallBack") {
    requestIDFACallBack(text);
  } else if (method == "sendFlagCheckMaxAdsErr") {
    GameHelperAndroid::sendFlagCheckMaxAdsErr();
  } else if (method == "gameIsBecomeActive") {
    gameIsBecomeActive();
  } else if (method == "gameIsResignActive") {
    logLine("GameAdsHelperBridge gameIsResignActive");
  } else if (method == "AndroidCBOnShowCMP") {
    onConsentFormShown("corvelkit: GameAdsHelperBridge AndroidCBOnShowCMP", text.value_or(""));
  } else if (method == "iOSCBOnShowCMP") {
    onConsentFormShown("corvelkit: GameAdsHelperBridge iOSCBOnShowCMP", text.value_or(""));
  } else if (method == "AndroidCBCMP") {
    onConsent("corvelkit: GameAdsHelperBridge AndroidCBCMP=", text.value_or(""));
  } else if (method == "iOSCBCMP") {
    onConsent("corvelkit: GameAdsHelperBridge iOSCBCMP=", text.value_or(""));
  } else {
    return onAppOpenMessage(method, text.value_or(""));
  }
  return true;
}

bool GameAdsHelperBridge::onAppOpenMessage(std::string_view method, Text text) {
  using Bridge = GameAdsHelperBridge;
  // Built once, on the first call. The keys are views of string literals, so they stay valid for
  // the whole run.
  static const OrderedMap<std::string_view, void (Bridge::*)(Text)> handlers = {
      {"showOpenAd", &Bridge::showOpenAd},
      {"onAppOpenAdLoad", &Bridge::onAppOpenAdLoad},
      {"onAppOpenAdLoadResult", &Bridge::onAppOpenAdLoadResult},
      {"onAppOpenAdPaidEvent", &Bridge::onAppOpenAdPaidEvent},
      {"onAppOpenAdImpression", &Bridge::onAppOpenAdImpression},
      {"onAppOpenAdClicked", &Bridge::onAppOpenAdClicked},
      {"onAppOpenAdShowFailed", &Bridge::onAppOpenAdShowFailed},
      {"onAppOpenAdDismiss", &Bridge::onAppOpenAdDismiss},
  };
  const auto handler = handlers.valueOr(method, nullptr);
  // The capture copies the string although `text` is a reference. That copy is needed because
  // onMessage passes a temporary, which is gone once the call returns.
  if (handler) AdsProcessCB::Instance().Enqueue(guarded(this, [=, this] { (this->*handler)(text); }));
  return handler != nullptr;
}

void GameAdsHelperBridge::showOpenAd(Text text) {
  SdkUtil::logd(text);
  if (AdsHelper* ads = AdsHelper::Find()) resumeAd_.decide(*ads);
}

void GameAdsHelperBridge::onAppOpenAdLoad(Text text) {
  const std::string unit = text::split(text, ";").front();
  AdsHelper::onAdLoad(currPlacement(), format, unit, platform);
  FIRhelper::logAdEvent("ads_openad_load");
  AppsFlyerHelperScript::logAdEvent("ads_load", "", format, unit, platform, "");
}

void GameAdsHelperBridge::onAppOpenAdLoadResult(Text text) {
  const auto values = text::split(text, ";");
  // The fields are result, unit and source; a shorter text is dropped before anything is reported.
  // Only "1" counts as loaded, but the event name takes the result as it came, so "1" logs
  // ads_openad_load_1.
  if (values.size() < 3) return;
  Text result = values[0], unit = values[1];
  AdsHelper::onAdLoadResult(currPlacement(), format, unit, platform, FIRhelper::getAdsourceAdmob(values[2]),
                            result == "1");
  FIRhelper::logAdEvent("ads_openad_load_" + result);
  AppsFlyerHelperScript::logAdEvent("ads_load_result", "", format, unit, platform, result);
}

void GameAdsHelperBridge::onAppOpenAdPaidEvent(Text text) {
  // Reset ahead of the length check, so even a paid event with too few fields lets the next click
  // reach attribution.
  openIsClick = false;
  const auto values = text::split(text, ";");
  if (values.size() < 5) return;
  Text unit = values[0], currency = values[3];
  const std::string formatName = FIRhelper::getAdformatAdmob(appOpenFormatCode),
                    source = FIRhelper::getAdsourceAdmob(values[1]);
  // An unreadable amount counts as 0, and the events below are still logged.
  const int64_t valueMicros = text::toLong(values[4]).value_or(0);
  // The impression is counted on the paid event, since onAppOpenAdImpression does nothing. Logging
  // these there as well would count each show twice.
  for (const char* event : {"show_ads_full_open", "show_ads_full_resume", "show_ads_full_imp_0_oad"})
    FIRhelper::logEvent(event);
  FIRhelper::logEventAdsPaidAdmob(currPlacement(), formatName, source, unit, valueMicros, valueMicros, currency);
  AdsHelper::onAdImpression(currPlacement(), unit, formatName, platform, source, static_cast<float>(valueMicros) / 1e9f,
                            valueMicros);
  FIRhelper::logAdEvent("ads_openad_imp");
  AppsFlyerHelperScript::logAdEvent("ads_impression", currPlacement(), format, unit, platform, "");
}

void GameAdsHelperBridge::onAppOpenAdClicked(Text text) {
  auto values = text::split(text, ";");
  // A click with missing fields is still reported, with a blank unit and source.
  if (values.size() < 2) values = {"", ""};
  AdsHelper::onAdClick(currPlacement(), format, platform, FIRhelper::getAdsourceAdmob(values[1]), values[0]);
  // Sets the flag and tests its earlier value in one step. A second click before the next paid
  // event stops here, after onAdClick has already reported it.
  if (std::exchange(openIsClick, true)) return;
  AppsFlyerHelperScript::logAdEvent("ads_click", currPlacement(), format, values[0], platform, "");
}

void GameAdsHelperBridge::onAppOpenAdShowFailed(Text text) {
  // Comes before the length check, so a short text loses only the report and the show is still
  // ended. The call also supplies the placement that the report needs.
  const std::string placement = resumeAd_.endAppOpenAd();
  const auto values = text::split(text, ";");
  if (values.size() < 3) return;
  AdsHelper::onAdShowEnd(placement, format, platform, FIRhelper::getAdsourceAdmob(values[1]), values[0], false,
                         values[2]);
}

void GameAdsHelperBridge::onAppOpenAdDismiss(Text text) {
  // Ends the show first, as after a failure. Two fields are enough here, because a dismissed ad
  // has no error text to pass on.
  const std::string placement = resumeAd_.endAppOpenAd();
  const auto values = text::split(text, ";");
  if (values.size() < 2) return;
  AdsHelper::onAdShowEnd(placement, format, platform, FIRhelper::getAdsourceAdmob(values[1]), values[0], true, "");
}

void GameAdsHelperBridge::requestIDFACallBack(const std::optional<std::string>& status) {
  logLine("corvelkit: GameAdsHelperBridge requestIDFACallBack={}", status.value_or(""));
  const bool isAllowed = status && text::contains(*status, "3");
  // Without a status the stored choice stays as it was. With one, "3" anywhere in it stores 1, and
  // any other text, even an empty one, stores -1.
  if (status) prefs().setInt("user_allow_track_ads", isAllowed ? 1 : -1);
  if (isAllowed) DeviceIdentity::getAdsIdentify();
  // Runs whatever the answer was: a refusal changes the stored choice, but does not hold back the
  // ads or attribution.
  if (AdsHelper* ads = AdsHelper::Find()) ads->initAds();
  if (AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Find()) attribution->checkStartAF();
}

void GameAdsHelperBridge::onConsentFormShown(std::string_view logText, Text text) {
  logLine("{}", logText);
  prefs().setInt("mem_show_CMP", 1);
  CBRequestGDPR.raise(0, text);
}

void GameAdsHelperBridge::onConsent(std::string_view logPrefix, Text text) {
  logLine("{}{}", logPrefix, text);
  CBRequestGDPR.raise(1, text);
}

// Leaves mem_show_CMP alone, unlike onConsentFormShown. Both raise 0, so listeners can tell the
// cases apart only by the text "0".
void GameAdsHelperBridge::engineOnNotShowCMP() {
  logLine("corvelkit: GameAdsHelperBridge engineOnNotShowCMP");
  CBRequestGDPR.raise(0, "0");
}

void GameAdsHelperBridge::gameIsBecomeActive() {
  if (!AdsHelper::Exists()) return logLine("corvelkit: ads GameAdsHelperBridge gameIsBecomeActive AdsHelper null");
  const RunningShows& shows = AdsHelper::Instance().mediation().shows;
  logLine("corvelkit: ads GameAdsHelperBridge gameIsBecomeActive={}", int{shows.statuschekAdsFullCloseErr});
  // By the wall clock, since the ad whose close is lost may have frozen the game.
  if (shows.mayHaveLostClose()) AdsProcessCB::Instance().Enqueue(guarded(this, &waitCheckAdsCloseErr), 2);
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
  logLine("corvelkit: ads GameAdsHelperBridge waitCheckAdsCloseErr");
  // Looked up again, because the helper may have gone during the delay.
  if (AdsHelper* ads = AdsHelper::Find()) ads->mediation().shows.waitStatusAdsCloseErr();
}

} // namespace brixo
