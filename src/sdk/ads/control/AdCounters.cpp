/*
 * Keeps the daily budgets of interstitial and rewarded ads, counts the shows over all runs and
 * reports milestones to analytics. load takes full budgets from the configuration, and
 * checkTotalShowGiftFull then replaces them with what is stored for the day. Each started ad
 * raises a stored count, from which checkLogVipAds works out the points.
 */
#include "sdk/ads/control/AdCounters.h"

#include <fmt/format.h>

#include "sdk/analytics/AnalyticCommonParam.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

constexpr std::string_view fullBudgetKey = "mem_ads_count_showFull", giftBudgetKey = "mem_ads_count_showGift";
constexpr StoredInt totalShows{.key = "mem_count_to_show", .isCount = true}, lastMilestone{"point_last_log_vipads"};
// Starts at -1, so the first new day brings it to 0.
constexpr StoredInt dayReturn{"analy_pr_dayReturn", -1};

void spend(int& budget, std::string_view key) {
  // Stops at 0 and writes only when something was spent.
  if (budget > 0) prefs().setInt(key, --budget);
}

} // namespace

void AdCounters::load() {
  countTotalShowAds = totalShows;
  countFullShowOfDay = cf.fullTotalOfday;
  countGiftShowOfDay = cf.giftTotalOfday;
}

void AdCounters::checkTotalShowGiftFull() {
  // A new day stores full budgets first, so both cases end in the same reads below. While the flag
  // is set, another call refills the budgets again.
  if (sessionClock().flagNewDay) {
    prefs().setInt(fullBudgetKey, cf.fullTotalOfday);
    prefs().setInt(giftBudgetKey, cf.giftTotalOfday);
    ++dayReturn;
  }
  countFullShowOfDay = prefs().getInt(fullBudgetKey, cf.fullTotalOfday);
  countGiftShowOfDay = prefs().getInt(giftBudgetKey, cf.giftTotalOfday);
}

void AdCounters::subCountShowFull() { spend(countFullShowOfDay, fullBudgetKey); }
void AdCounters::subCountShowGift() { spend(countGiftShowOfDay, giftBudgetKey); }

void AdCounters::countInterstitial() {
  ++fullShows;
  // The parameter is updated before the milestone is logged, so that it already includes this ad.
  AnalyticCommonParam::countShowAdsFull = fullShows.get();
  checkLogVipAds();
}

void AdCounters::countRewarded() {
  ++giftShows;
  AnalyticCommonParam::countShowAdsGift = giftShows.get();
  checkLogVipAds();
}

void AdCounters::logCountTotal() {
  // Stops at the largest int instead of overflowing.
  const int count = countTotalShowAds = saturatingAdd(countTotalShowAds, 1);
  totalShows = count;
  const std::string name = fmt::format("show_ads_total_{0:03}", count);
  logEvents({name});
  // The seventh ad logs "show_ads_total_007" through logEvents alone; the tenth is sent to
  // AppsFlyer as well.
  if (count == 3 || count == 5 || count == 15 || count % 10 == 0) AppsFlyerHelperScript::logEvent(name);
}

void AdCounters::checkLogVipAds() const {
  // An interstitial gives 2 points and a rewarded ad 3. The sum is made in 64 bits, so large
  // counts cannot overflow before saturate.
  const int points = saturate<int>(int64_t{2} * fullShows + int64_t{3} * giftShows);
  // The test for a positive step also protects the division below.
  if (points <= ads.LowPoint4LogVipAds || ads.StepPoint4LogVipAds <= 0) return;
  // Rounds down to a whole step: with LowPoint4LogVipAds 10 and a step of 5, four interstitials
  // and two rewarded ads make 14 points and log "SR_010". The stored milestone keeps the event
  // from repeating until 15 points.
  const int milestone = points / ads.StepPoint4LogVipAds * ads.StepPoint4LogVipAds;
  if (milestone == lastMilestone) return;
  lastMilestone = milestone;
  logEvents({fmt::format("SR_{0:03}", milestone)});
}

} // namespace brixo
