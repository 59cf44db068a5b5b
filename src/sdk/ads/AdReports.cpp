/*
 * Turns ad events into analytics events and log lines, and measures how long loads and shows take.
 * A load or show start stores the time under a key built from its arguments, and the matching
 * result or end removes it and reports the difference. Starts and ends therefore need identical
 * key parts. Events of the splash placement are also sent under separate names with their values
 * joined by underscores.
 */
#include "sdk/ads/AdReports.h"

#include <map>

#include "base/Log.h"
#include "base/Text.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/ads/config/AdIdsConfig.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventManager.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {

/// Times loads or shows by a key. A second start and an end without a start are logged.
class Stopwatches {
public:
  // `emplace` leaves an existing entry alone, so after a repeated start the time still runs from
  // the first one.
  void start(std::string_view mismatch, const std::string& key) {
    if (!started_.emplace(key, SdkUtil::CurrentTimeMilis()).second) logMismatch(mismatch, key);
  }

  // Taking the entry out lets the same key be started again. Without a start the answer is 0,
  // which callers report as a duration of zero.
  int64_t stop(std::string_view mismatch, const std::string& key) {
    const auto entry = started_.extract(key);
    if (entry) return SdkUtil::CurrentTimeMilis() - entry.mapped();
    logMismatch(mismatch, key);
    return 0;
  }

private:
  static void logMismatch(std::string_view mismatch, const std::string& key) {
    logLine("{}{} errrrrrrrrrrrr!!!!!", mismatch, key);
  }

  std::map<std::string, int64_t> started_;
};

// Loads and shows have separate maps because their keys are made of different parts: format,
// mediation and unit for a load, but placement, format and mediation for a show.
Stopwatches dicforTimeLoad, dicforTimeShow;

std::string keyOf(std::string_view a, std::string_view b, std::string_view c) {
  return fmt::format("{}_{}_{}", a, b, c);
}

// Looks for the id as a substring of either configured text. The empty check matters because an
// empty string is contained in any text. The result is an int so that it prints as 1 or 0 in event
// names.
int isBuiltInUnit(std::string_view id) {
  return !id.empty() && (text::contains(AdIdsConfig::AdmobPlFullAll.read(), id) ||
                         text::contains(AdIdsConfig::AdmobPlFullImg.read(), id));
}

// Reports can arrive without an AdsHelper instance, and then count as 0.
int isNtfullNewId() { return AdsHelper::Exists() ? AdsHelper::Instance().isNtfullNewId : 0; }

void logSplash(const std::string& eventPrefix, std::string_view logPrefix, const std::string& values) {
  FIRhelper::logEvent(eventPrefix + values);
  logLine("{}{}", logPrefix, values);
}

} // namespace

void AdReports::onAdLoad(Text placement, Text adFormat, Text adUnitId, Text mediation) {
  logLine("corvelkit: ads onAdLoad adformat={} pl={} adplatform={} id={}", adFormat, placement, mediation, adUnitId);
  dicforTimeLoad.start("corvelkit: ads onAdLoad key=", keyOf(adFormat, mediation, adUnitId));
}

void AdReports::onAdLoadResult(Text placement, Text adFormat, Text adUnitId, Text mediation, Text adNetwork,
                               bool loadResult) {
  // Stopped before the splash branch, since every result has to clear its entry, whatever the
  // placement.
  const int64_t elapsed =
      dicforTimeLoad.stop("corvelkit: ads onAdLoadResult key=", keyOf(adFormat, mediation, adUnitId));
  if (placement == AdsBase::PLFullSplash) {
    // A filled load of a built-in unit, with `isNtfullNewId` 0 and the splash show already called,
    // ends in "_1_0_1_t" after the format.
    logSplash("splash_load_", "corvelkit: ads splash load: ",
              fmt::format("{}_{}_{}_{:d}_{}", adFormat, isBuiltInUnit(adUnitId), isNtfullNewId(),
                          whereabouts().isCallShowSplash, loadResult ? "t" : "f"));
  }
  // Analytics gets seconds and the log line milliseconds: 2500 is sent as 2.5 and logged as 2500.
  LogEventManager::LogAdLoad(adFormat, mediation, adNetwork, placement, loadResult, static_cast<float>(elapsed) / 1000);
  logLine("corvelkit: ads onAdLoadResult adformat={0} pl={1} adplatform={2} net={3} id={4} loadResult={5} t={6}",
          adFormat, placement, mediation, adNetwork, adUnitId, text::boolean(loadResult), elapsed);
}

void AdReports::onAdImpression(Text placement, Text adUnitId, Text adFormat, Text mediation, Text adNetwork,
                               float revenue, int64_t originMicro) {
  LogEventManager::LogAdsRevenue(adFormat, placement, adNetwork, mediation, revenue);
  if (placement == AdsBase::PLFullSplash) {
    logSplash("splash_imp_", "corvelkit: ads splash impl: ", fmt::format("{}_{}", adFormat, isBuiltInUnit(adUnitId)));
  }
  logLine("corvelkit: ads onAdImpression adformat={0} pl={1} adplatform={2} net={3} id={4} va={5} originva={6}",
          adFormat, placement, mediation, adNetwork, adUnitId, text::shortest(revenue), originMicro);
}

void AdReports::onAdClick(Text placement, Text adFormat, Text mediation, Text adNetwork, Text adUnitId) {
  LogEventManager::LogAdClick(adFormat, mediation, adNetwork, placement);
  logLine("corvelkit: ads onAdClickAd adformat={} pl={} adplatform={} net={} id={}", adFormat, placement, mediation,
          adNetwork, adUnitId);
}

void AdReports::onAdShowStart(Text placement, Text adFormat, Text mediation, Text adUnitId) {
  logLine("corvelkit: ads onAdShowStart adformat={} pl={} adplatform={} id={}", adFormat, placement, mediation,
          adUnitId);
  // The unit is not part of this key, so a show may end with another unit than it started with and
  // still be timed.
  dicforTimeShow.start("corvelkit: ads onAdShowStart key=", keyOf(placement, adFormat, mediation));
}

void AdReports::onAdShowEnd(Text placement, Text adFormat, Text mediation, Text adNetwork, Text adUnitId, bool isShow,
                            Text reason) {
  const int64_t elapsed = dicforTimeShow.stop("corvelkit: ads onAdShowEnd key=", keyOf(placement, adFormat, mediation));
  LogEventManager::LogAdsShow(placement, adFormat, mediation, adNetwork, isShow, reason,
                              static_cast<float>(elapsed) / 1000);
  logLine("corvelkit: ads onAdShowEnd adformat={0} pl={1} adplatform={2} net={3} id={4}-is={5} r={6}, tshow={7}",
          adFormat, placement, mediation, adNetwork, adUnitId, text::boolean(isShow), reason, elapsed);
  // The general report is complete by here; what follows is for the splash alone.
  if (placement != AdsBase::PLFullSplash) return;
  logSplash("splash_showend_", "corvelkit: ads splash showend: ",
            fmt::format("{}_{}_{}", adFormat, isBuiltInUnit(adUnitId), isNtfullNewId()));
}

} // namespace brixo
