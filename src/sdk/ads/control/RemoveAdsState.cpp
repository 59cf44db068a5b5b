/*
 * Tracks why and for how long ads are removed, in stored flag bits that can be combined. Removal
 * for some hours is also mirrored in memory by followFlags, and tick ends it when the time is up.
 * A separate window in minutes is measured against online time, and a third, short pause uses the
 * device clock alone. The flags are stored before any live controller is updated, so setRemoveAds
 * works without one.
 */
#include "sdk/ads/control/RemoveAdsState.h"

#include "sdk/ads/Mediation.h"
#include "sdk/core/ApiManager.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

// Separate bits, so 9 means a removal that spares rewarded ads together with a timed one.
constexpr int exceptRewarded = 1, withRewarded = 2, bySubscription = 4, forHours = 8;

constexpr StoredInt removalFlags{"key_mem_rm_ads"};
constexpr StoredInt timedHours{"key_mem_rm_time_ads"}, timedStart{"key_mem_rm_timebuy_ads"};
constexpr StoredInt windowMinutes{"ads_remove_inval"}, windowStart{"ads_remove_inval_tbegin"};
constexpr StoredInt noAdsStart{"time_start_noads_fi"};

void keepFlags(int mask) {
  removalFlags = removalFlags & mask;
  prefs().save();
}

} // namespace

bool RemoveAdsState::isRemoveAds(int flagCheckGift) {
  const int flags = removalFlags;
  if (AdsHelper* controller = AdsHelper::Find()) controller->mediation().removal.followFlags(flags);
  // Rewarded ads go only with bits 2 or 4. With flags 9 the general question is answered true and
  // the one for rewarded ads false.
  return flagCheckGift == 1 ? (flags & (withRewarded | bySubscription)) != 0 : flags > 0;
}

void RemoveAdsState::followFlags(int flags) {
  if (!(flags & forHours)) {
    // Without the timed bit both values are zero, which makes tick idle.
    flagTimeRmAd = timeRmAd = 0;
  } else if (flagTimeRmAd <= 0) {
    // Loaded only while nothing is held, so frequent calls do not read the times again. The start
    // is in Unix seconds, and 24 hours become 86400 seconds.
    flagTimeRmAd = timedStart;
    timeRmAd = int64_t{3600} * timedHours;
  }
}

void RemoveAdsState::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
  if (flag <= 0) return;
  if (timeRemoveHours > 0) {
    timedHours = timeRemoveHours;
    // A timeBuy of 9999 or less is not taken as a time, and the removal starts now.
    timedStart = timeBuy > 9999 ? timeBuy : saturate<int>(now() / 1000);
    // Hours replace the given flag: flag 1 with 24 hours stores bit 8, not bit 1.
    flag = forHours;
  }
  removalFlags = removalFlags | flag;
  prefs().save();
  AdsHelper* controller = AdsHelper::Find();
  if (!controller) return;
  RemoveAdsState& state = controller->mediation().removal;
  // Forces followFlags to load the new times; otherwise a running removal would keep its old ones.
  state.flagTimeRmAd = 0;
  state.followFlags(removalFlags);
  controller->hideBanner();
  controller->hideBannerCollapse(false);
  controller->hideBannerRect();
}

// Drops only the subscription bit: flags 12 become 8, so a timed removal goes on.
void RemoveAdsState::resetAdsSub() { keepFlags(exceptRewarded | withRewarded | forHours); }

// The stored start is in seconds and the answer in milliseconds, or 0 when no removal flag is set.
int64_t RemoveAdsState::timePurchaseRemoveAdWithTime() { return removalFlags > 0 ? int64_t{1000} * timedStart : 0; }

void RemoveAdsState::tick(float seconds) {
  if (flagTimeRmAd <= 0 || timeRmAd <= 0) return;
  time4CheckTimeRm += seconds;
  // The clock is compared at most once in 5 seconds of ticks rather than on every one.
  if (time4CheckTimeRm < 5) return;
  time4CheckTimeRm = 0;
  if (now() / 1000 - flagTimeRmAd >= timeRmAd) ResetAdsTime();
}

void RemoveAdsState::ResetAdsTime() {
  flagTimeRmAd = timeRmAd = 0;
  timedStart = 0;
  timedHours = 0;
  // Ends the timed removal alone; purchases and a subscription remain.
  keepFlags(exceptRewarded | withRewarded | bySubscription);
}

void RemoveAdsState::setStartTimeNoAds() { noAdsStart = deviceMinutes(); }

// The pause lasts 240 minutes: one begun at minute 1000 still holds at minute 1240.
bool RemoveAdsState::isNoAdsTime() { return int64_t{deviceMinutes()} - noAdsStart <= 240; }

void RemoveAdsState::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
  ApiManager::Instance().getTimeOnline([=](bool success, int64_t millis) {
    // The caller hears the outcome before the window is stored. On failure nothing is stored.
    if (result) result(success);
    if (!success) return;
    // Has to come before windowStart is set, because it brings timeOnline up to date.
    noteOnlineTime(millis);
    windowMinutes = saturate<int>(int64_t{60} * timeIntervalInHour);
    windowStart = sessionClock().timeOnline;
  });
}

void RemoveAdsState::checkRemoveAdsInterval() {
  if (windowMinutes > 0) onlineTime_.attempt({}, [this] { checkRemoveAdsInterval(); });
}

bool RemoveAdsState::isRemoveAdsInterval() const {
  const SessionClock& session = sessionClock();
  if (windowMinutes < 1 || session.timeOnline < 1 || ads.cfStatusRemoveAdsInterval != 1) return false;
  const int64_t passed = int64_t{deviceMinutes()} - session.timeWhenGetOnline;
  // All in minutes. With a window of 120 begun at 1000 and an online time of 1030, 90 remain: the
  // window holds 20 minutes after that reading and is over after 90. Only the difference between
  // two device readings is used, not the device's own date.
  const int64_t remaining = int64_t{windowStart} + windowMinutes - session.timeOnline;
  return passed > 0 && passed < remaining;
}

int RemoveAdsState::deviceMinutes() { return saturate<int>(now() / 60000); }

void RemoveAdsState::noteOnlineTime(int64_t millis) {
  sessionClock().timeOnline = saturate<int>(millis / 60000);
  // Both readings belong to the same moment and must be set together, since isRemoveAdsInterval
  // counts on from one by means of the other.
  sessionClock().timeWhenGetOnline = deviceMinutes();
}

} // namespace brixo
