/*
 * Decides whether a second interstitial may accompany a first ad, without showing or loading
 * anything itself. Refusals come back as event names for the caller to log, or as a verdict that
 * also tells whether loading is still worthwhile. The checks run in a fixed order, so the first
 * one that fails determines the event.
 */
#include "sdk/ads/fullscreen/ChainedRules.h"

#include <algorithm>

#include "base/Text.h"
#include "sdk/ads/Mediation.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

// The words must be lower case, because mentions lowers just the name it searches.
const std::vector<std::string_view> namesOfOneNetwork[] = {
    {"google", "admob", "admanager"}, {"applovin", "max"},   {"fb", "facebook", "meta"}, {"mintegral"},
    {"pangle", "bytedance"},          {"vungle", "liftoff"},
};

bool mentions(std::string_view name, const std::vector<std::string_view>& words) {
  return std::ranges::any_of(words, [lowered = text::lower(name)](auto word) { return text::contains(lowered, word); });
}

} // namespace

const char* ChainedRules::togetherRefusal(const ShowRequest& request) const {
  const bool isFull = request.isFull;
  if (!request.isAllowShow2 || (isFull && peers.fullRules.isTestAdMode())) {
    return isFull ? "ads_full2_f_return_notAlow" : "ads_full2_g_return_notAlow";
  }
  if (!mayFollow(isFull)) return isFull ? "ads_full2_f_return_flag2vscl" : "ads_full2_g_return_flag2vscl";
  if (!comesTogetherWith(isFull)) return isFull ? "ads_full2_f_return_type" : "ads_full2_g_return_type";
  return nullptr;
}

const char* ChainedRules::firstRefusal(const ShowRequest& request) const {
  if (peers.removal.blocks(AdKind::Interstitial) || peers.removal.isRemoveAdsInterval())
    return "ads_full2_return_remove";
  if (request.typeShowOnPlaying >= 1) return "ads_full2_return_playing";
  return isLowMemory() ? "ads_full2_return_lowRam" : nullptr;
}

ChainedRules::Verdict ChainedRules::checkShowFull2(int level, int is4Load, bool isLog) const {
  if (!mayFollow(true) && !mayFollow(false)) return refuse("ads_full2_return_flag2vscl", SwitchedOff, isLog);
  // The sum is made in 64 bits so that the largest level cannot overflow. With a start level of 5,
  // level 4 passes for a load (4 + 1) but not for a show.
  if (int64_t{level} + is4Load < cf.full2LevelStart) return refuse("ads_full2_return_lvStart", NotStarted, isLog);
  if (peers.counters.countFullShowOfDay <= 0) return refuse("ads_full2_return_overOfDay", NoneToday, isLog);
  if (AdCounters::fullShows < cf.full2CountFull) return refuse("ads_full2_return_countFull", NotStarted, isLog);
  const float inGame = sessionClock().timeEnterGame, inSession = sessionClock().timeEnterSession;
  if (inGame < cf.full2Starttime || inSession < cf.full2Sessiontime) {
    // With a start time of 60, both clocks at 10 give WorthLoading, while a game clock of 30 gives
    // NotStarted.
    if (inGame < 20 && inSession < 20) return refuse("ads_full2_return_tEnterGame", WorthLoading, isLog);
    return refuse(inGame < cf.full2Starttime ? "ads_full2_return_tStart" : "ads_full2_return_sessTime", NotStarted,
                  isLog);
  }
  return now() - peers.clocks.tFull2Show >= cf.full2Deltatime ? MayShow
                                                              : refuse("ads_full2_return_dt", WorthLoading, isLog);
}

bool ChainedRules::passesCount() {
  // With full2Numover at 3 and the counter at 0, two requests are refused and the third passes.
  // The counter is not reset here but when a chained ad starts, so a failed show leaves the next
  // request eligible.
  if (++deltaloverCountFull2 >= cf.full2Numover) return true;
  FIRhelper::logEvent4CheckErr("check_full_2_f4_" + std::to_string(cf.full2Numover));
  return refuse("ads_full2_return_countfull", false);
}

bool ChainedRules::isLowMemory() { return DeviceClass::isChangeLogicAdsLowRam == 101; }

bool ChainedRules::checkAdShowIsSame(std::string_view namefg1, std::string_view fullgiftadnet) {
  for (const auto& words : namesOfOneNetwork) {
    // The first group found in the second name decides: "Google" matches "admob", "AppLovin" does
    // not. An unknown or empty second name gives false.
    if (mentions(fullgiftadnet, words)) return mentions(namefg1, words);
  }
  return false;
}

} // namespace brixo
