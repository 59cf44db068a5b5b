/*
 * Passes events to the analytics queue, and some of them to the engine's analytics as well, and
 * brings the analytics service up. onCreate loads the stored settings, onStart asks whether the
 * service's dependencies are there, and a good answer leads to InitializeFirebase, which marks the
 * queue ready and drains it. Until then the static logging calls can already be made, since they
 * go to the queue and not to the service.
 */
#include "sdk/analytics/FIRhelper.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AnalyticsQueue.h"
#include "sdk/core/AdSkip.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/PromoClickMarks.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/StoredInt.h"

namespace brixo {
namespace {

void sendToEngine(const std::string& eventName, const EventParams& params) {
  logFailureOf([&] { service<EngineAnalytics>().customEvent(eventName, params); });
}

} // namespace

REGISTER_COMPONENT(FIRhelper);

void FIRhelper::logEvent(const std::string& eventName, const EventParams& dicParams) {
  analyticsQueue().logEvent(eventName, dicParams);
  sendToEngine(eventName, dicParams);
}

void FIRhelper::logAdEvent(const std::string& eventName, const EventParams& dicParams) {
  logLine("Ads_event_fir: {}", eventName);
  analyticsQueue().logEvent(eventName, dicParams);
}

// The flag is 0 until onCreate reads the stored one, so an event that comes earlier is dropped,
// not queued, unless other code has set the flag.
void FIRhelper::logEvent4CheckErr(const std::string& eventName) {
  if (flagLog4CheckErr == 101) analyticsQueue().logEvent(eventName, {});
}

void FIRhelper::setUserProperty(const std::string& name, const std::string& property) {
  analyticsQueue().setUserProperty(name, property);
}

void FIRhelper::onCreate() {
  // A second copy of the component stops here, before it could clear the queue that all share.
  if (!claimInstance()) return;
  // The cast keeps the low byte only: 1 stays 1, 256 becomes 0.
  AdSkip::isAdSkip = static_cast<uint8_t>(isAdSkip);
  loadToken();
  loadRevenueSettings();
  flagLog4CheckErr = prefs().getInt("flag_log_4check_err");
  sendToEngine("Login", {{"Login", 1}});
  promoClicks.checkOvertimePromoClick();
  analyticsQueue().clear();
  t4tLoadrm = SdkUtil::CurrentTimeMilis();
}

void FIRhelper::onStart() {
  if (!isInstance()) return;
  logLine("corvelkit: fir Start 0");
  CBCheckUpdate.raise();
  isFetchConfig = 0;
  // A percentage, which logEventAdsPaidMax divides by 100.
  perPostAdVa = storedShare("mem_va_of_ad_postfir", 100);
  service<AnalyticsService>().checkDependencies(
      guarded(this, [this](DependencyStatus status) { onDependencies(status); }));
  requestPermissionNoti();
}

// With a status other than Available the queue is not marked ready here, and neither messaging nor
// the configuration fetch starts.
void FIRhelper::onDependencies(DependencyStatus status) {
  if (status == DependencyStatus::Available) return InitializeFirebase();
  logLine("corvelkit: fir Could not resolve all Firebase dependencies: {}", enumName(status));
}

void FIRhelper::InitializeFirebase() {
  logLine("corvelkit: fir InitializeFirebase");
  analyticsQueue().setReady(true);
  startMessaging();
  fetchDataConfig();
  // Goes straight to the service, ahead of the drain() call for the queued events.
  logFailureOf([] { service<AnalyticsService>().logEvent("login", {}); });
  analyticsQueue().drain();
}

} // namespace brixo
