/*
 * Loads rewarded ads source by source until one succeeds, and tells whether one is ready.
 * loadGift4ThisTurn arms the cursor at the shared show pointer, and each failure lets
 * loadGiftCircle take the next source. RewardedFlow moves that pointer with its shows, so a load
 * begins with the source whose turn it is.
 */
#include "sdk/ads/fullscreen/RewardedLoader.h"

#include <algorithm>

#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/waterfall/AdFormat.h"

namespace brixo {
namespace {

const AdFormat& formatOf(int id) { return id == adId::admobNative ? AdFormat::nativeRewarded : AdFormat::rewarded; }

bool isFailure(int id, AD_State state) {
  // The native ad must report AD_LOAD_OK. For other sources AD_LOAD_OK_WAIT counts as a failure
  // too, and any state besides those two as a success.
  if (id == adId::admobNative) return state != AD_State::AD_LOAD_OK;
  return state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT;
}

} // namespace

void RewardedLoader::loadGift4ThisTurn(const std::string& placement, int lv, AdCallBack cb) {
  if (!peers.startup.isinitCall) return SdkUtil::logd("ads gift load before the start");
  if (peers.removal.isDisableAds(AdKind::Rewarded)) return SdkUtil::logd("ads gift load while disabled");
  // Dropped before the budget test, so a load refused for lack of budget leaves no older callback
  // behind.
  _cbGiftLoad = nullptr;
  if (peers.counters.countGiftShowOfDay <= 0) return SdkUtil::logd("ads gift load with no budget left");
  _cbGiftLoad = std::move(cb);
  if (cf.giftStepShowCircle.empty() && cf.giftStepShowRe.empty()) peers.lists.initListGift();
  const auto [circle, rest] = peers.lists.gift();
  int& pointer = peers.lists.idxGiftShowCircle;
  // Must precede the index below, as the rotation may be shorter than the one the pointer was left
  // by.
  rotation::wrap(pointer, circle.size());
  cursor_.arm(circle, rest, pointer);

  // The first load of a run also prepares AdMob, unless it is first in line anyway.
  const bool isAdmobNext = !circle.empty() && circle[pointer] == adId::admob;
  // The exchange comes first, so the chance is used up even if nothing extra is loaded. The empty
  // callback keeps this load's result out of the waterfall.
  if (std::exchange(isFirstShowGift, false) && !isAdmobNext && ads.adsAdmobMy) ads.adsAdmobMy->loadGift(placement, {});
  loadGiftCircle(placement);
  if (lv >= cf.full2LevelStart && peers.chainedRules.comesTogetherWith(false)) peers.chained.loadFull2(placement, lv);
}

void RewardedLoader::loadGiftCircle(const std::string& placement) {
  const auto [circle, rest] = peers.lists.gift();
  const auto id = cursor_.next(circle, rest);
  // Reached when the cursor has no source left. A source without an adapter is skipped at once,
  // without waiting for a result.
  if (!id) return answerOnce(_cbGiftLoad, AD_State::AD_LOAD_FAIL);
  AdsBase* adapter = peers.adapters.getAdsFromId(*id);
  if (!adapter) return loadGiftCircle(placement);
  const AdCallBack onResult = guarded(&ads, [=, this](AD_State state) {
    isFailure(*id, state) ? loadGiftCircle(placement) : answerOnce(_cbGiftLoad, AD_State::AD_LOAD_OK);
  });
  formatOf(*id).load(*adapter, placement, onResult);
}

bool RewardedLoader::isGift4Show(const std::string& placement, bool isAll) const {
  if (peers.removal.isDisableAds(AdKind::Rewarded)) return false;
  const auto [circle, rest] = peers.lists.gift();
  const auto ready = [&](int id) { return isReady(id, placement); };
  // The second list counts when all sources are wanted or the rotation is empty.
  return std::ranges::any_of(circle, ready) || ((isAll || circle.empty()) && std::ranges::any_of(rest, ready));
}

bool RewardedLoader::isReady(int id, const std::string& placement) const {
  AdsBase* adapter = peers.adapters.getAdsFromId(id);
  return adapter && formatOf(id).isLoaded(*adapter, placement);
}

} // namespace brixo
