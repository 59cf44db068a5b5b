#include "sdk/analytics/AppsFlyerHelperScript.h"

#include "base/Service.h"
#include "engine/content/Register.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {

REGISTER_COMPONENT(AppsFlyerHelperScript);

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const AttributionParams& dicPrams) {
  logFailureOf([&] { service<AttributionService>().sendEvent(eventName, dicPrams); });
}

void AppsFlyerHelperScript::logAdEvent(const std::string& eventName, const std::string& pl, const std::string& adformat,
                                       const std::string& adid, const std::string& adPatform,
                                       const std::string& status) {
  if (eventName == "ads_impression") return; // impressions go out as revenue
  logLine("Ads_event_af: {} format={} id={} pf={} pl={}", eventName, adformat, adid, adPatform, pl);
  AttributionParams params{{"ad_format", adformat},
                           {"ad_id", adid},
                           {"ad_platform", adPatform},
                           {"vercode_install", std::to_string(installOrigin().verCodeInstall)},
                           {"vername_install", installOrigin().verNameInstall}};
  if (!pl.empty()) params.set("ad_placement", pl);
  if (!status.empty()) params.set("ad_status", status);
  logEvent(eventName, params);
}

bool AppsFlyerHelperScript::checkSameSource(std::string_view sortSource) const {
  const std::string* fullName = dicMediaSource.find(sortSource);
  return fullName && installOrigin().mediaSource.value.ends_with(*fullName);
}

void AppsFlyerHelperScript::checkStartAF() {
  if (isStartAf) return logLine("corvelkit: AF checkStartAF is started");
  logLine("corvelkit: AF checkStartAF start");
  isStartAf = true;
}

} // namespace brixo
