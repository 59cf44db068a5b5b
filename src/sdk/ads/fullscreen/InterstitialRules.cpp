/*
 * Decides whether an interstitial may be requested, shown or loaded, from the settings, the
 * removal state, the day's budget and the clocks of earlier ads. firstRefusal counts a request and
 * tests the rules about the request itself, while checkShowFull tests thresholds, budget and time
 * gap. checkFullWillShow foretells a show, and allowsLoad applies looser limits so that an ad can
 * be ready in time. They share the request counter, and setTimeShowFull restarts the clocks that
 * the gaps are measured from.
 */
#include "sdk/ads/fullscreen/InterstitialRules.h"

#include <fmt/format.h>

#include "sdk/ads/Mediation.h"
#include "sdk/core/AdSkip.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

// From these values on, a day-active condition means "none today".
constexpr int blockingCount = 1'000'000, blockingInterval = 100'000'000;
constexpr int splashGapMillis = 5000;

} // namespace

const char* InterstitialRules::firstRefusal(const std::string& placement, int level, const FullOptions& options) {
  if (const char* event = removalRefusal()) return event;
  if (options.typeShowOnPlaying >= 1 && cf.fullShowPlaying != 1) return "ads_full_return_notShowPlaying";
  if (peers.showing.isBlocking()) return "ads_full_return_showing";
  // The order matters: a request refused above is not counted, while one refused below by the lose
  // or placement rule already is. Splash and resume requests skip the count.
  if (options.ischecknumover && !isSplash(placement)) {
    if (const char* event = countRefusal(level)) return event;
  }
  if (!passesLoseRule(level, options.countLose)) return "ads_full_return_dlose";
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, -1);
  return rule && rule->flagShow <= 0 ? "ads_full_return_disByPl" : nullptr;
}

const char* InterstitialRules::removalRefusal() const {
  if (AdsHelper::isRemoveAds(0)) return "ads_full_return_remove";
  if (RemoveAdsState::isNoAdsTime()) return "ads_full_return_noadTime";
  if (peers.removal.isRemoveAdsInterval()) return "ads_full_return_removeInterval";
  return peers.removal.isDisableAds(AdKind::Interstitial) ? "ads_full_return_disable" : nullptr;
}

const char* InterstitialRules::countRefusal(int level) {
  ++deltaloverCountFull;
  const DayActiveCondition* today = cf.getDayImpact();
  const int todaysCount = today ? today->deltaCall : 0;
  if (todaysCount >= blockingCount) return "ads_full_return_dtCfDayLong";
  // Today's count, if there is one, replaces the need of the level. With a need of 3 and a counter
  // at 0, two requests are refused and the third passes; the counter is not reset here.
  return deltaloverCountFull < (todaysCount > 0 ? todaysCount : neededRequests(level)) ? "ads_full_return_dshow"
                                                                                       : nullptr;
}

bool InterstitialRules::passesLoseRule(int level, int countLose) {
  const int every = cf.fullDeltaLose;
  const bool applies = countLose >= 1 && every >= 2;
  // The exchange stands first, so the level is remembered on every call. A new level, or a rule
  // that does not apply, drops the carried pass.
  if (std::exchange(fullMemLv4CountLose, level) != level || !applies) fullStoreCountLose = 0;
  if (!applies) return true;
  // Brings the losses into the range 1 to `every`. With 3, losses 1 and 2 are refused, and loss 3
  // passes and stores 3; loss 4 becomes 1 again, but 1 + 3 still passes until the store is
  // cleared.
  const int64_t losses = (countLose - 1) % every + 1;
  if (losses + fullStoreCountLose < every) return false;
  fullStoreCountLose = every;
  return true;
}

InterstitialRules::Verdict InterstitialRules::checkShowFull(const std::string& placement, bool isSplash, int level,
                                                            bool isCheckDeltaTime, bool isLog) {
  const ShowClocks& clocks = peers.clocks;
  // Splash shows skip the thresholds and the budget. The gap must exceed 5000 ms, so exactly 5000
  // is refused.
  if (isSplash) {
    return now() - clocks.tFullShow > splashGapMillis ? MayShow
                                                      : refuse("ads_full_return_splashShort", NotStarted, isLog);
  }
  if (const char* event = thresholdRefusal(level)) {
    logThresholds(level);
    return refuse(event, NotStarted, isLog);
  }
  if (peers.counters.countFullShowOfDay <= 0) return refuse("ads_full_return_overOfDay", NoneToday, isLog);
  if (!isCheckDeltaTime) return MayShow;
  // Without an interval for today the optional is empty and compares as less than any number, so
  // this test is false.
  if (todaysInterval() >= blockingInterval) return refuse("ads_full_return_dtCfDayLong1", NoneToday, isLog);
  const int64_t time = now();
  if (time - clocks.tFullShow >= intervalOf(placement)) return MayShow;
  // With an interval of 30000 and a `fullImgDeltatime` of 10000, a request 15 seconds after both
  // clocks were set gives NativeOnly, and one after 5 seconds gives TooSoon.
  if (time - clocks.tFullImgShow >= cf.fullImgDeltatime) return NativeOnly;
  return refuse("ads_full_return_dtimg", TooSoon, isLog);
}

const char* InterstitialRules::thresholdRefusal(int level) const {
  if (sessionClock().counSessionGame < cf.fullSessionStart) return "ads_full_return_sessionStart";
  if (level < cf.fullLevelStart) return "ads_full_return_lvStart";
  return sessionClock().timeEnterGame < cf.fullTimeStart ? "ads_full_return_TimeStart" : nullptr;
}

void InterstitialRules::logThresholds(int level) const {
  SdkUtil::logd(fmt::format("ads full not started: session {}/{} level {}/{} time {}/{}",
                            sessionClock().counSessionGame, cf.fullSessionStart, level, cf.fullLevelStart,
                            sessionClock().timeEnterGame, cf.fullTimeStart));
}

bool InterstitialRules::checkFullWillShow(const std::string& placement, bool isSplash, int level, bool isShowOnPlaying,
                                          bool ischecknumover, bool isIncreaseDeltaCall) {
  if (peers.removal.blocks(AdKind::Interstitial) || (isShowOnPlaying && cf.fullShowPlaying != 1)) return false;
  if (peers.showing.isBlocking()) return false;
  if (ischecknumover && !isSplash) {
    const int count = deltaloverCountFull + 1;
    // Without `isIncreaseDeltaCall` the request is counted on trial and the counter stays as it
    // was.
    if (isIncreaseDeltaCall) deltaloverCountFull = count;
    if (count < neededRequests(level)) return false;
  }
  const Verdict verdict = checkShowFull(placement, isSplash, level, true, false);
  return (verdict == MayShow || verdict == NativeOnly) && ads.isFull4Show(placement, false, true);
}

bool InterstitialRules::allowsLoad(int level, const FullLoadOptions& options) const {
  if (peers.removal.blocks(AdKind::Interstitial) || peers.counters.countFullShowOfDay <= 0) return false;
  if (options.isSplash) return true;
  // Lets a load through once the very next request would pass: with a need of 3, from a counter of
  // 2 on. The play time below may fall 30 short, which leaves the ad time to load.
  if (options.ischecknumover && deltaloverCountFull + 1 < neededRequests(level)) return false;
  return sessionClock().counSessionGame >= cf.fullSessionStart && level >= cf.fullLevelStart &&
         sessionClock().timeEnterGame + 30 >= cf.fullTimeStart;
}

void InterstitialRules::setTimeShowFull() { peers.clocks.tFullShow = peers.clocks.tFullImgShow = now(); }

void InterstitialRules::holdBackAfterRewarded() {
  if (cf.fullDeltaTime4Gift <= 2000) return;
  const int64_t interval = todaysInterval().value_or(peers.config.fullDeltalTimeCurr);
  // Sets the clock so that the interval runs out `fullDeltaTime4Gift` from now. At 100000, with an
  // interval of 30000 and a gift gap of 10000, it becomes 80000, and 80000 + 30000 is 110000. The
  // maximum keeps the clock from moving back.
  peers.clocks.tFullShow = std::max(peers.clocks.tFullShow, now() + cf.fullDeltaTime4Gift - interval);
}

bool InterstitialRules::isTestAdMode() const {
  return ads.isQcThu && AdSkip::isAdSkip != 'a' && (AdSkip::isApplyLogicSkip == 1 || AdSkip::isApplyLogicSkip == 3);
}

bool InterstitialRules::isSplash(std::string_view placement) {
  return placement == AdsBase::PLFullSplash || placement == AdsBase::PLFullResume;
}

int InterstitialRules::neededRequests(int level) const {
  for (const IntervalLevelShowfull& range : cf.fullListIntervalShow) {
    // Both ends belong to the range and the first match wins: with 1 to 10 listed before 10 to 20,
    // level 10 takes the first.
    if (range.startlevel <= level && level <= range.endLevel) return range.deltal4Show;
  }
  return cf.fullDefaultNumover;
}

std::optional<int> InterstitialRules::todaysInterval() const {
  const DayActiveCondition* today = cf.getDayImpact();
  return today && today->deltaTime > 1000 ? std::optional(today->deltaTime) : std::nullopt;
}

int64_t InterstitialRules::intervalOf(const std::string& placement) {
  if (const auto interval = todaysInterval()) return *interval;
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, -1);
  // The placement's gap is in seconds: 45 becomes 45000 ms, and 10 or less falls back to the
  // common interval. The 64-bit factor keeps the product from overflowing an int.
  return rule && rule->delTime > 10 ? int64_t{1000} * rule->delTime : peers.config.fullDeltalTimeCurr;
}

} // namespace brixo
