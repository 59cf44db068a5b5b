/*
 * Gives the game the app-open ad methods of a simulated Java class and sends the results back as
 * text messages, with their fields separated by semicolons. It handles one ad at a time: load()
 * sets the loaded flag, show() uses it up, and the stage's moments become messages. It also
 * reports the app's pauses and returns once the game has configured the background time.
 */
#include "sandbox/ads/AppOpenAdPlugin.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/Engine.h"
#include "sandbox/DevicePlugin.h"
#include "sandbox/Sandbox.h"

namespace brixo {

AppOpenAdPlugin::AppOpenAdPlugin(Sandbox& sandbox)
    : sandbox_(sandbox),
      stage_(sandbox.standIn<AdStage>()),
      pauses_(engine().onPaused.subscribe([this](bool paused) { onPause(paused); })) {
  JavaClass& util = sandbox.java().defineClass(DevicePlugin::utilClass);
  util.define("configAppOpenAd", [this](int timeBg, int /*flag*/) { timeBg_ = timeBg; });
  util.define("loadAppOpenAd", [this](const std::string& adUnitId) { load(adUnitId); });
  util.define("isAppOpenAdLoaded", [this] { return isLoaded_; });
  util.define("showAppOpenAd", [this] { return show(); });
}

void AppOpenAdPlugin::load(const std::string& adUnitId) {
  // While an ad is ready, another request is dropped without a message, and the ready ad keeps its
  // unit.
  if (isLoaded_) return;
  adUnitId_ = adUnitId;
  report("onAppOpenAdLoad", adUnitId);
  stage_.load(spot(), [this](bool isFilled) {
    isLoaded_ = isFilled;
    // The flag is written as a number, so a filled ad gives "1;UNIT;SOURCE".
    report("onAppOpenAdLoadResult", fmt::format("{:d};{};{}", isFilled, adUnitId_, stage_.source(spot())));
  });
}

bool AppOpenAdPlugin::show() {
  // Reads and clears the flag in one step, so one load serves one show.
  if (!std::exchange(isLoaded_, false)) return false;
  stage_.show(spot(), {}, [this](AdMoment moment) { onMoment(moment); });
  return true;
}

void AppOpenAdPlugin::onMoment(AdMoment moment) {
  const std::string ad = fmt::format("{};{}", adUnitId_, stage_.source(spot()));
  switch (moment) {
    case AdMoment::Shown: return report("onAppOpenAdImpression", ad);
    case AdMoment::Paid:
      // Dollars times a billion, as a whole number: 0.0123 becomes 12300000.
      return report("onAppOpenAdPaidEvent", fmt::format("{};1;USD;{}", ad, std::llround(stage_.revenue(spot()) * 1e9)));
    case AdMoment::Clicked: return report("onAppOpenAdClicked", ad);
    case AdMoment::Closed: return report("onAppOpenAdDismiss", ad);
    case AdMoment::Failed: return report("onAppOpenAdShowFailed", ad + ";display failed");
    case AdMoment::Rewarded: return;
  }
}

void AppOpenAdPlugin::onPause(bool paused) {
  // Noted even before the configuration, so that the first return after it has a time to count
  // from.
  if (paused) leftAt_ = wallClock().unixMillis();
  if (!timeBg_) return;
  report(paused ? "gameIsResignActive" : "gameIsBecomeActive", "");
  // With 30 seconds configured, a return after 29999 ms asks for nothing and one after 30000 ms
  // does. The product is made in 64 bits, since a large number of seconds would overflow an int.
  if (!paused && wallClock().unixMillis() - leftAt_ >= int64_t{1000} * *timeBg_) report("showOpenAd", "");
}

void AppOpenAdPlugin::report(std::string method, std::string text) {
  sandbox_.sendMessage(0, "GameAdsHelperBridge", std::move(method), std::move(text));
}

} // namespace brixo
