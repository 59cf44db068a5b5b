/*
 * Answers a request for a rewarded ad: refuses it, grants the reward at once to players with ads
 * removed, or looks for a source that can show. showGift checks, start works out the delay,
 * showGiftCircle walks the sources, and tryShow does the bookkeeping for the one that starts. The
 * request object is shared with the show's handler. `levelCurr4Gift` has to be set before start,
 * because the chained ad and the reload after a failure read it.
 */
#include "sdk/ads/fullscreen/RewardedFlow.h"

#include "engine/net/Http.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/waterfall/AdFormat.h"
#include "sdk/analytics/AdjustHelper.h"
#include "sdk/analytics/LogEventApi.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {
namespace {
// Marks a native ad in `currTypeFullGiftShow`, where other ads put their `adsType`; onShown
// compares with it.
constexpr int nativeRewardedKind = -adId::admobNative;
}

GiftResult RewardedFlow::showGift(const std::string& placement, int lv, AdCallBack cb, const GiftOptions& options) {
  logEvents({"ads_total_call", "ads_gift_call"});
  if (AdsHelper::isRemoveAds(1)) {
    // The reward is granted without an ad. The refusals below leave the callback alone and tell
    // the caller through the result.
    answer(cb, AD_State::AD_REWARD_OK);
    return refuse("ads_gift_return_remove", GiftStarted);
  }
  if (peers.removal.isDisableAds(AdKind::Rewarded)) return refuse("ads_gift_return_disable", GiftDisabled);
  if (peers.showing.isBlocking()) return refuse("ads_gift_return_showing", GiftOtherAdShowing);
  levelCurr4Gift = lv;
  const Verdict verdict = checkShowGift(true);
  // Loads during the gap, so that an ad can be ready when it ends. With the day's budget used up
  // there is nothing to load for.
  if (verdict == TooSoon) ads.loadGift4ThisTurn(placement, lv);
  if (verdict != MayShow) return GiftNotAllowed;

  const ShowRequest request{.placement = placement,
                            .cb = std::move(cb),
                            .isFull = false,
                            .isWaitAd = options.isShowWait,
                            .isHideBtClose = options.isHideBtClose,
                            .isAllowShow2 = options.isAllowShow2,
                            .isautoClosentfullwhenClick = options.isautoClosentfullwhenClick};
  return start(std::make_shared<ShowRequest>(request)) ? GiftStarted : GiftNoAd;
}

RewardedFlow::Verdict RewardedFlow::checkShowGift(bool isLog) const {
  if (peers.counters.countGiftShowOfDay <= 0) return refuse("ads_gift_return_overOfDay", NoneToday, isLog);
  return now() - peers.clocks.tGiftShow >= cf.giftDeltatime ? MayShow : refuse("ads_gift_return_dt", TooSoon, isLog);
}

bool RewardedFlow::start(const Request& request) {
  logEvents({"ads_total_doShow", "ads_gift_doShow", "show_ads_reward_call"});
  rotation::wrap(peers.lists.idxGiftShowCircle, peers.lists.gift().stepShowCircle.size());
  const std::string chainedNetwork = peers.chained.full2WillShow(request->placement, levelCurr4Gift);
  // Asked before the show, since showing moves the rotation pointer that giftWillShow reads.
  const bool sharesNetwork = ChainedRules::checkAdShowIsSame(giftWillShow(request->placement), chainedNetwork);
  // Both delays add up: a shared network with a wait overlay gives 1.1, a different network
  // without one gives 0.
  const bool isShown = showGiftCircle(request, (sharesNetwork ? 0.1f : 0) + (request->isWaitAd ? 1.f : 0));
  isShown ? onShown(request) : onNothingShown(request->placement);
  return isShown;
}

bool RewardedFlow::showGiftCircle(const Request& request, float timeDelay) {
  peers.showing.setIsAdsShowing(false);
  if (prefersAdmob(request->placement) &&
      tryShow(request, *ads.adsAdmobMy, AdFormat::rewarded, AdRole::PreferredRewarded, timeDelay)) {
    return true;
  }
  const StepShow lists = peers.lists.gift();
  const size_t rotationLength = lists.stepShowCircle.size();
  for (size_t attempt = 0; const int id : rotation::attemptList(lists, peers.lists.idxGiftShowCircle)) {
    // Moved before the source is tried, so a missing or empty source uses up its turn just as a
    // shown one does. Attempts past the rotation's length come from the second list and leave the
    // pointer alone.
    if (attempt++ < rotationLength) rotation::advance(peers.lists.idxGiftShowCircle, rotationLength);
    AdsBase* adapter = peers.adapters.getAdsFromId(id);
    if (!adapter) continue;
    // If the native ad is not ready, the same adapter is tried with its ordinary rewarded format.
    const bool isNative = id == adId::admobNative && peers.giftLoader.isReady(id, request->placement);
    const AdFormat& format = isNative ? AdFormat::nativeRewarded : AdFormat::rewarded;
    if (tryShow(request, *adapter, format, AdRole::Rewarded, timeDelay)) return true;
  }
  return false;
}

bool RewardedFlow::tryShow(const Request& request, AdsBase& adapter, const AdFormat& format, AdRole role,
                           float timeDelay) {
  if (!format.isLoaded(adapter, request->placement)) return false;
  request->nameShowFullGift = format.networkName(adapter);
  if (!format.show(adapter, request->placement, {timeDelay}, peers.shows.handlerFor(request, role))) return false;

  // Formats are told apart by address, so a copy of `nativeRewarded` would not be recognised.
  const bool isNative = &format == &AdFormat::nativeRewarded;
  // Reached once the adapter has accepted the show; an attempt that fails above costs no budget
  // and restarts no gap.
  peers.counters.subCountShowGift();
  peers.shows.begin(request, role);
  peers.shows.currTypeFullGiftShow = isNative ? nativeRewardedKind : adapter.adsType;
  peers.showing.tShowAdsCheckContinue = peers.clocks.tGiftShow = now();
  const std::string sourceEvent =
      isNative ? "ads_gift_show_ok_0_nt" : "ads_gift_show_ok_" + std::to_string(adapter.adsType);
  logEvents({"ads_total_show_ok", "ads_gift_show_ok", sourceEvent, "show_ads_total", "show_ads_reward"});
  AdCounters::logCountTotal();
  if (request->isWaitAd) waitOverlays().showWait4ShowFull();
  return true;
}

/// An ad of AdMob's highest floor goes before the waterfall for installs that IronSource brought.
bool RewardedFlow::prefersAdmob(const std::string& placement) const {
  return ads.adsAdmobMy && ads.adsAdmobMy->getGiftLoaded(placement) == 2 && ads.statusLogicIron > 0;
}

std::string RewardedFlow::giftWillShow(const std::string& placement) const {
  if (prefersAdmob(placement)) return "admob";
  // Follows the order of showGiftCircle without moving the pointer, so the two must change
  // together.
  for (const int id : rotation::attemptList(peers.lists.gift(), peers.lists.idxGiftShowCircle)) {
    if (!peers.giftLoader.isReady(id, placement)) continue;
    // isReady has already found an adapter for this id, so the result is not null.
    return id == adId::admobNative ? "admob" : peers.adapters.getAdsFromId(id)->getGiftNetName();
  }
  return "admob";
}

void RewardedFlow::onNothingShown(const std::string& placement) {
  logEvents({"ads_total_show_fail", "ads_gift_show_fail"});
  // Without a connection the first-show flag is left untouched, as the exchange sits in the other
  // branch.
  if (!http().isReachable()) {
    logEvents({"ads_gift_show_fail_notCon"});
  } else if (std::exchange(peers.giftLoader.isFirstShowGift, false)) {
    logEvents({"ads_gift_show_fail_first"});
  }
  ads.loadGift4ThisTurn(placement, levelCurr4Gift);
}

void RewardedFlow::onShown(const Request& request) {
  peers.counters.countRewarded();
  AdjustHelper::LogEvent(AdjustEventName::AdsGift);
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
  Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Reward, request->placement);
  // Relies on tryShow having set `currTypeFullGiftShow` for this show.
  peers.chained.showTogether(request, levelCurr4Gift, peers.shows.currTypeFullGiftShow == nativeRewardedKind);
  AdsHelper::CBShowFullGift.raise(2);
}

} // namespace brixo
