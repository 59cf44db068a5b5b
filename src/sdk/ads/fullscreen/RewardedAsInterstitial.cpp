/*
 * Keeps the limits under which a rewarded source may stand in for an interstitial: shows in total,
 * shows in this run, play time and the gap since the last one. load restores the saved total and
 * time, and countShow updates them in memory and in storage. The checks before a show and before
 * an early load share these limits. The kinds of show 10 to 14 get their source lists here too.
 */
#include "sdk/ads/fullscreen/RewardedAsInterstitial.h"

#include <algorithm>

#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/PlacementName.h"
#include "sdk/ads/waterfall/AdFormat.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

using namespace adId;

constexpr StoredInt storedCount{.key = "mem_num_fullrw", .isCount = true}, storedSeconds{"mem_fullrw_tshow"};

// The numbers are a contract: `fullRwType` holds them, and sourcesOfKind gets them by taking 10
// from the kind of show.
enum Mode { AsInterstitial, AsRewarded, InterstitialFirst, RewardedFirst, MediatorsFirst };

} // namespace

void RewardedAsInterstitial::load() {
  fullRwNumTotal = storedCount;
  fullRwTimeShow = int64_t{1000} * storedSeconds;
}

bool RewardedAsInterstitial::checkShowLogicFullRw() const { return hasShowsLeft() && isDue(now(), 0); }

void RewardedAsInterstitial::checkLoadLogicFullRw(const std::string& placement) {
  if (hasShowsLeft() && isDue(SdkUtil::CurrentTimeMilis(), 30)) loadFullRwCircle(placement, cf.fullRwType);
}

bool RewardedAsInterstitial::hasShowsLeft() const {
  return cf.fullRwType >= 0 && fullRwNumTotal < cf.fullRwNumTotal && fullRwNumSession < cf.fullRwNumSession;
}

bool RewardedAsInterstitial::isDue(int64_t time, int secondsEarly) const {
  // The settings are in seconds and the clock in milliseconds. With `fullRwDeltatime` at 120, a
  // load may start 90 seconds after the last show, and a show after 120.
  return sessionClock().timeEnterGame + secondsEarly >= cf.fullRwTimeStart &&
         sessionClock().timeEnterSession + secondsEarly >= cf.fullRwTimeSession &&
         (time - fullRwTimeShow) / 1000 + secondsEarly >= cf.fullRwDeltatime;
}

void RewardedAsInterstitial::loadFullRw4ThisTurn(const std::string& placement, int level, const AdCallBack& cb) {
  if (!peers.startup.isinitCall) return SdkUtil::logd("ads fullrw load before the start");
  if (peers.removal.blocks(AdKind::Interstitial) || sessionClock().counSessionGame < cf.fullSessionStart ||
      level < cf.fullLevelStart || peers.counters.countFullShowOfDay <= 0) {
    return answer(cb, AD_State::AD_LOAD_FAIL);
  }
  loadFullRwCircle(placementName::full(placement), cf.fullRwType);
}

void RewardedAsInterstitial::loadFullRwCircle(const std::string& placement, int typeAds) {
  if (!ads.adsAdmobMy) return;
  const AdCallBack onResult = guarded(&ads, [=, this](AD_State state) {
    // At most two formats are tried, because the fallback is a mode without a fallback of its own.
    // InterstitialFirst loads rwInter and, if that fails, rwRw.
    if (state != AD_State::AD_LOAD_FAIL) return;
    if (typeAds == InterstitialFirst) loadFullRwCircle(placement, AsRewarded);
    if (typeAds == RewardedFirst || typeAds == MediatorsFirst) loadFullRwCircle(placement, AsInterstitial);
  });
  const bool asInterstitial = typeAds == AsInterstitial || typeAds == InterstitialFirst;
  (asInterstitial ? AdFormat::rwInter : AdFormat::rwRw).load(*ads.adsAdmobMy, placement, onResult);
}

void RewardedAsInterstitial::countShow() {
  fullRwTimeShow = SdkUtil::CurrentTimeMilis();
  ++fullRwNumSession;
  storedCount = fullRwNumTotal = saturatingAdd(fullRwNumTotal, 1);
  // Kept in seconds to fit an int; load multiplies by 1000 again.
  storedSeconds = saturate<int>(fullRwTimeShow / 1000);
}

std::vector<int> RewardedAsInterstitial::sourcesOfKind(int typeShowImg) const {
  // Kind 12 gives InterstitialFirst. Kinds below 10 or above 14 match no mode and give an empty
  // list.
  switch (saturatingSubtract(typeShowImg, 10)) {
    case AsInterstitial: return {admobRwInter};
    case AsRewarded: return {admobRwRw};
    case InterstitialFirst: return {admobRwInter, admobRwRw};
    case RewardedFirst: return {admobRwRw, admobRwInter};
    case MediatorsFirst: break;
    default: return {};
  }
  std::vector<int> sources{ironSourceRewarded, maxRewarded};
  std::erase_if(sources, [this](int id) {
    // A mediator stays if it has an adapter and its network is in the interstitial rotation. The
    // two AdMob sources follow in any case.
    return !peers.adapters.getAdsFromId(id) || std::ranges::count(cf.fullStepShowCircle, networkOf(id)) == 0;
  });
  sources.insert(sources.end(), {admobRwRw, admobRwInter});
  return sources;
}

bool RewardedAsInterstitial::isSource(int id) {
  return id == admobRwInter || id == admobRwRw || id == ironSourceRewarded || id == maxRewarded;
}

} // namespace brixo
