/*
 * Starts the attribution service and sends it events, ad revenue and purchases. On start the
 * component initializes the service and subscribes to deep links, and after a delay it starts the
 * service, once. Named messages come in through onMessage, which sorts them by method name. The
 * log methods go straight to the service, and a failure there is logged and does not reach the
 * caller.
 */
#include "sdk/analytics/AppsFlyerHelperScript.h"

#include "base/Text.h"
#include "engine/content/Register.h"
#include "platform/Settings.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {
namespace {

AttributionParams withInstall(AttributionParams params) {
  params.set("vercode_install", std::to_string(installOrigin().verCodeInstall));
  params.set("vername_install", installOrigin().verNameInstall);
  return params;
}

/// "first-last:step".
bool fitsRule(int level, std::string_view rule) {
  // With the colon turned into a dash, "5-20:5" splits into 5, 20 and 5 and fits levels 5, 10, 15
  // and 20; level 12 is 7 past the start and fails. A rule without exactly three pieces never
  // fits.
  const auto numbers = text::split(text::replaceAll(rule, ":", "-"), "-");
  if (numbers.size() != 3) return false;
  const auto first = text::toInt(numbers[0]), last = text::toInt(numbers[1]), step = text::toInt(numbers[2]);
  // The test of the step is false for an unread number too, and it keeps zero out of the
  // remainder.
  return first && last && step > 0 && level >= *first && level <= *last && (level - *first) % *step == 0;
}

} // namespace

REGISTER_COMPONENT(AppsFlyerHelperScript);

void AppsFlyerHelperScript::onStart() {
  // Only the shared instance sets the service up, so a second component does not initialize it
  // again.
  if (!isInstance()) return;
  AttributionService& attribution = service<AttributionService>();
  attribution.initialize({.isDebug = isDebug,
                          .host = setting("attribution.host"),
                          .devKey = setting("attribution.devKey"),
                          .appID = setting("attribution.appID"),
                          .receiver = getConversionData ? std::optional(node().name) : std::nullopt});
  deepLinkReceived_ = attribution.deepLinkReceived.subscribe([this](const DeepLink& link) { OnDeepLink(link); });
  after(1, [this] { checkStartAF(); });
}

void AppsFlyerHelperScript::checkStartAF() {
  if (isStartAf) return logLine("corvelkit: AF checkStartAF is started");
  logLine("corvelkit: AF checkStartAF start");
  // Set before the start, so that any later call ends at the test above.
  isStartAf = true;
  service<AttributionService>().start();
}

bool AppsFlyerHelperScript::onMessage(std::string_view method, const std::optional<std::string>& text) {
  const std::string data = text.value_or("");
  if (method == "onConversionDataSuccess") {
    onConversionDataSuccess(data);
  } else if (method == "onConversionDataFail") {
    SdkUtil::logd("didReceiveConversionDataWithError " + data);
    OnConversionDataDone.raise(false, data);
  } else if (method == "onAppOpenAttribution" || method == "onAppOpenAttributionFailure") {
    SdkUtil::logd(method);
  } else if (method == "didReceivePurchaseRevenueValidationInfo") {
    // The text is kept only while no callback is set; with one, it is cleared.
    memIapIonInfo = _callback ? "" : data;
  } else if (method == "didReceivePurchaseRevenueError") {
    logLine("corvelkit: AF didReceivePurchaseRevenueError error={}", data);
  } else {
    // Tells the caller that the message is not one that this component knows.
    return false;
  }
  return true;
}

void AppsFlyerHelperScript::setIapConnectorCB(std::function<void(bool)> cb) {
  _callback = std::move(cb);
  if (text::length(memIapIonInfo) > 10) memIapIonInfo.clear();
}

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const AttributionParams& dicPrams) {
  logFailureOf([&] { service<AttributionService>().sendEvent(eventName, dicPrams); });
}

void AppsFlyerHelperScript::logAdEvent(const std::string& eventName, const std::string& pl, const std::string& adformat,
                                       const std::string& adid, const std::string& adPatform,
                                       const std::string& status) {
  if (eventName == "ads_impression") return; // impressions go out as revenue
  logLine("Ads_event_af: {} format={} id={} pf={} pl={}", eventName, adformat, adid, adPatform, pl);
  AttributionParams params = withInstall({{"ad_format", adformat}, {"ad_id", adid}, {"ad_platform", adPatform}});
  // An empty placement or status is left out rather than sent blank.
  if (!pl.empty()) params.set("ad_placement", pl);
  if (!status.empty()) params.set("ad_status", status);
  logEvent(eventName, params);
}

void AppsFlyerHelperScript::logAdRevenue(AFMediationNetwork mediaNet, const AdImpression& ad) {
  using enum AFMediationNetwork;
  AttributionParams params =
      withInstall({{"placement", ad.placement}, {"ad_type", ad.adformat}, {"ad_unit", ad.adunitId}});
  if (!ad.countrycode.empty()) params.set("country", ad.countrycode);
  // Any network other than these four is recorded as AdMob.
  const bool isKept =
      mediaNet == IronSource || mediaNet == ApplovinMax || mediaNet == Custom || mediaNet == DirectMonetization;
  const AdRevenueRecord record{ad.adSource, isKept ? mediaNet : GoogleAdMob, ad.currency, ad.revenue};
  logFailureOf([&] { service<AttributionService>().logAdRevenue(record, params); });
}

void AppsFlyerHelperScript::logPurchase(const std::string& sku, const std::string& value, const std::string& currency) {
  logEvent("af_purchase", withInstall({{"af_content_id", sku}, {"af_currency", currency}, {"af_revenue", value}}));
}

void AppsFlyerHelperScript::logLevelAchieve(int level, std::string_view rules) {
  logEvent("af_level_achieved", {{"af_level", std::to_string(level)}});
  // However many rules fit, the event goes out once: level 10 under "5-20:5,10-50:10" gives a
  // single Level_success_0010. Empty rules fit no level, so only the general event is sent.
  if (std::ranges::any_of(text::split(rules, ","), std::bind_front(fitsRule, level))) {
    logEvent(fmt::format("Level_success_{:04}", level));
  }
}

} // namespace brixo
