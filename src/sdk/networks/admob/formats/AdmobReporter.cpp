/*
 * Turns the load, show, click and payment events of one ad format into calls to the ads
 * controller, analytics and attribution. The format's `ReportRules` choose the event names, when
 * an impression is counted and how revenue is scaled; a null event name silences that event.
 * Clicks and payments share a flag in the adapter's state, which a click sets and a payment
 * clears.
 */
#include "sdk/networks/admob/formats/AdmobReporter.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {

constexpr const char* mediation = "admob";
constexpr std::string_view testAdMark = "@@@";
/// The plugin's "micros" are billionths.
constexpr float unitsPerDollar = 1e9f;

std::string sourceOf(const PluginReport& report) { return FIRhelper::getAdsourceAdmob(report.adnet); }

} // namespace

using enum ReportRules::Counted;

void AdmobReporter::loadStarted(const AdPlacementBase& record, Text adsId) const {
  AdsHelper::onAdLoad(record.loadPl, rules_.word, adsId, mediation);
  logAdEvents(rules_.adEvents.load, "ads_load", "", adsId, "");
}

// The report is taken by value because the test mark is cut from its network name, and this must
// happen before `sourceOf` reads it. The ad events go out even without a record; the controller is
// told only with one, as the load placement comes from there.
void AdmobReporter::loaded(const AdPlacementBase* record, PluginReport report) const {
  if (rules_.detectsTestAds && report.adnet && report.adnet->ends_with(testAdMark)) {
    report.adnet = text::replaceAll(*report.adnet, testAdMark, "");
    noteTestAd();
  }
  logAdEvents(rules_.adEvents.loaded, "ads_load_result", "", report.adsId, "1");
  if (record) AdsHelper::onAdLoadResult(record->loadPl, rules_.word, report.adsId, mediation, sourceOf(report), true);
}

void AdmobReporter::loadFailed(const AdPlacementBase* record, Report report) const {
  logAdEvents(rules_.adEvents.loadFailed, "ads_load_result", "", report.adsId, "0");
  if (record) AdsHelper::onAdLoadResult(record->loadPl, rules_.word, report.adsId, mediation, "", false);
}

void AdmobReporter::noteTestAd() const {
  AdsHelper* ads = host_.ads();
  if (!ads) return;
  // Set for each test ad, ahead of the check below, which lets the two analytics events out only
  // while `islogttttttt` is 0. The stored preference is written along with them.
  ads->isQcThu = true;
  if (ads->islogttttttt != 0) return;
  ads->islogttttttt = 1;
  prefs().setInt("mem_is_log_ttt", 1);
  FIRhelper::logEvent("ads_test");
  FIRhelper::logEvent("atn" + text::replaceAll(deviceIdentity().AdsIdentify(), "-", ""));
}

void AdmobReporter::showStarted(Text placement) const {
  AdsHelper::onAdShowStart(placement, rules_.word, mediation, "");
}

// An ad that failed to show is still reported to the controller, with its error, but never counts
// as an impression here.
void AdmobReporter::showEnded(const AdPlacementBase* record, Report report, bool isShown) const {
  if (isShown && rules_.counted == AtDismissal) countImpression();
  AdsHelper::onAdShowEnd(shownAt(record), rules_.word, mediation, sourceOf(report), report.adsId, isShown, report.err);
}

void AdmobReporter::clicked(const AdPlacementBase* record, Report report, bool isChained) const {
  // A chained ad without a click event of its own falls back to the format's ordinary one.
  const char* event = isChained && rules_.chainedClickEvent ? rules_.chainedClickEvent : rules_.clickEvent;
  if (event) FIRhelper::logEvent(event);
  const std::string name = rules_.isNamedByScreen ? shownAt(record) : reportingName(record, report);
  AdsHelper::onAdClick(name, rules_.word, mediation, sourceOf(report), report.adsId);
  // `std::exchange` sets the flag and hands back its old value, so only the first click since the
  // last payment event reaches attribution. A second click returns here, though analytics and the
  // controller have already heard of it. Formats without a flag never report clicks to
  // attribution.
  if (!rules_.isClick || std::exchange(host_.state.*rules_.isClick, true)) return;
  AppsFlyerHelperScript::logAdEvent("ads_click", name, rules_.word, report.adsId, mediation, "");
}

void AdmobReporter::paid(const AdPlacementBase* record, Report report, bool isChained) const {
  if (rules_.isClick) host_.state.*rules_.isClick = false;
  // A negative value is no price; the revenue report below logs it and counts nothing.
  if (rules_.notesNativeEcpm && host_.ads() && report.valueMicros >= 0) {
    // Billionths become millionths: 2,500,000, which is 0.0025 dollars, is passed on as 2,500.
    host_.ads()->setEcpmNtFull4Fb(report.valueMicros / 1000);
  }
  if (rules_.counted == AtRevenue || (rules_.counted == AtRevenueUnlessChained && !isChained)) countImpression();

  const std::string name = reportingName(record, report), source = sourceOf(report);
  // Both figures travel on: `value` may be scaled, while `report.valueMicros` stays as the plugin
  // gave it. The controller gets the scaled one in dollars, so 2,500,000 becomes 0.0025.
  const int64_t value = reportedValue(name, report, isChained);
  FIRhelper::logEventAdsPaidAdmob(name, rules_.word, source, report.adsId, value, report.valueMicros,
                                  report.currencyCode);
  AdsHelper::onAdImpression(name, report.adsId, rules_.word, mediation, source,
                            static_cast<float>(value) / unitsPerDollar, report.valueMicros);
  logAdEvents(rules_.adEvents.impression, "ads_impression", name, report.adsId, "");
}

void AdmobReporter::countImpression() const {
  for (const char* event : rules_.countEvents) {
    if (event) FIRhelper::logEvent(event);
  }
}

// Being chained is tested before the name, so a chained ad takes the chained factor even under the
// splash placement. Formats without a `scaledLine` are never scaled.
int64_t AdmobReporter::reportedValue(Text name, Report report, bool isChained) const {
  if (!rules_.scaledLine) return report.valueMicros;
  if (isChained) return scaled(report.valueMicros, FIRhelper::perPostAdsNtFull2, report.placement);
  if (name == AdsBase::PLFullSplash) return scaled(report.valueMicros, FIRhelper::perPostAdsNtSplash, name);
  return report.valueMicros;
}

int64_t AdmobReporter::scaled(int64_t value, float factor, Text placement) const {
  // The product is computed in `float`, which holds whole numbers exactly only up to 16,777,216;
  // larger values may be rounded even with a factor of 1. The fraction is cut off, not rounded.
  const auto product = truncateToInt<int64_t>(static_cast<float>(value) * factor);
  // `scaledLine` is known only at run time, so its placeholders are not checked when compiling. It
  // can draw on three arguments, in this order: placement, product, factor.
  logLine(fmt::format(fmt::runtime(rules_.scaledLine), placement, product, text::shortest(factor)));
  return product;
}

void AdmobReporter::logAdEvents(const char* event, const char* attributed, Text placement, Text adsId,
                                Text status) const {
  if (!event) return;
  FIRhelper::logAdEvent(event);
  AppsFlyerHelperScript::logAdEvent(attributed, placement, rules_.word, adsId, mediation, status);
}

const std::string& AdmobReporter::shownAt(const AdPlacementBase* record) const {
  return record && !rules_.isNamedByScreen ? record->showPl : whereabouts().currPlacement;
}

// A name of one character or none gives way to the placement the plugin reported. The result
// refers into the record, the report or the current whereabouts, so it must not outlive them.
const std::string& AdmobReporter::reportingName(const AdPlacementBase* record, Report report) const {
  const std::string& name = shownAt(record);
  return name.size() > 1 ? name : report.placement;
}

} // namespace brixo
