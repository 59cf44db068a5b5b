/*
 * Simulates an app-open ad on the Java utility class. loadAppOpenAd fetches an ad after a delay,
 * isAppOpenAdLoaded tells whether it is there, and showAppOpenAd uses it up. isLoaded_ links the
 * three, and progress is reported by message to GameAdsHelperBridge.
 */
#include "sandbox/AppOpenAdPlugin.h"

#include <fmt/format.h>

#include "sandbox/DevicePlugin.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

constexpr std::string_view adSource = "sandbox";

} // namespace

AppOpenAdPlugin::AppOpenAdPlugin(Sandbox& sandbox) : sandbox_(sandbox) {
  JavaClass& util = sandbox.java().defineClass(DevicePlugin::utilClass);
  util.define("configAppOpenAd", [](int /*timeBg*/, int /*flag*/) {});
  util.define("loadAppOpenAd", [this](const std::string& adUnitId) { load(adUnitId); });
  util.define("isAppOpenAdLoaded", [this] { return isLoaded_; });
  util.define("showAppOpenAd", [this] { return show(); });
}

void AppOpenAdPlugin::load(const std::string& adUnitId) {
  if (isLoaded_) return;
  adUnitId_ = adUnitId;
  report(0, "onAppOpenAdLoad", adUnitId);
  sandbox_.later(sandbox_.settings()["plugin.appOpenAd.loadDelay"].asDouble(), [this] {
    // Decided when the delay ends, so going offline meanwhile makes the load fail. A filled ad for
    // unit `a` reports `1;a;sandbox`, an unfilled one `0;a;sandbox`.
    isLoaded_ = sandbox_.isOnline() && sandbox_.settings()["plugin.appOpenAd.fills"].asBool();
    report(0, "onAppOpenAdLoadResult", fmt::format("{:d};{};{}", isLoaded_, adUnitId_, adSource));
  });
}

bool AppOpenAdPlugin::show() {
  // Clears the flag as it reads it, so one load allows one show.
  if (!std::exchange(isLoaded_, false)) return false;
  const std::string ad = fmt::format("{};{}", adUnitId_, adSource);
  report(0, "onAppOpenAdImpression", ad);
  report(sandbox_.settings()["plugin.appOpenAd.seconds"].asDouble(), "onAppOpenAdDismiss", ad);
  return true;
}

void AppOpenAdPlugin::report(double seconds, std::string method, std::string text) {
  sandbox_.sendMessage(seconds, "GameAdsHelperBridge", std::move(method), std::move(text));
}

} // namespace brixo
