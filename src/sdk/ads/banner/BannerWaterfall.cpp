/*
 * Tries the banner networks one after another until one loads, and watches the results over time.
 * arm sets the cursor, and each failure callback then asks nextNetwork for the following step.
 * Shows and loads share that cursor, so a new pass needs arm first, while a retry must not call
 * it. The load reports keep a status and times that the watchdog reads to start a failed banner
 * afresh.
 */
#include "sdk/ads/banner/BannerWaterfall.h"

#include "engine/net/Http.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"

namespace brixo {

void BannerWaterfall::arm() {
  StepLists& lists = peers.lists;
  if (lists.listStepShowBNCircle.empty() && lists.listStepShowBNRe.empty()) lists.initListBN();
  rotation::wrap(lists.idxBNShowCircle, lists.listStepShowBNCircle.size());
  cursor_.arm(lists.listStepShowBNCircle, lists.listStepShowBNRe, lists.idxBNShowCircle);
}

void BannerWaterfall::showBNCircle(const std::string& placement, int maxH) {
  AdsBase* adapter = nextNetwork(&peers.lists.idxBNShowCircle);
  if (!adapter) return;
  const AdCallBack onResult = guarded(&ads, [this, placement, maxH](AD_State state) {
    if (state == AD_State::AD_LOAD_OK && peers.banners.bnIsCl) ads.hideBanner();
    // isShowBanner is read when the failure arrives, so a banner hidden in the meantime ends the
    // pass.
    if (state == AD_State::AD_LOAD_FAIL && ads.isShowBanner) showBNCircle(placement, maxH);
  });
  // Position, width and centre are read anew at each attempt, while placement and maxH stay those
  // of the first.
  const int pos = static_cast<int>(ads.bnPos);
  if (standsForNativeBanner(adapter)) {
    ads.bnCurrShow = adId::admobNative;
    ads.adsAdmobMy->showBnNt(placement, pos, ads.bnWidth, maxH, onResult, ads.bnDxCenter);
  } else {
    ads.bnCurrShow = adapter->adsType;
    adapter->showBanner(placement, pos, ads.bnWidth, maxH, onResult, ads.bnDxCenter, false);
  }
  // The exchange sets the flag as it reads it, so later shows do not start a second watchdog.
  if (!std::exchange(isCallReloadBanner, true)) ads.startRoutine(watchdog());
}

void BannerWaterfall::loadBnCircle(const std::string& placement) {
  // No pointer is passed, so a load does not move idxBNShowCircle for the next show.
  AdsBase* adapter = nextNetwork(nullptr);
  if (!adapter) return;
  const AdCallBack onResult = guarded(&ads, [this, placement](AD_State state) {
    if (state == AD_State::AD_LOAD_FAIL) loadBnCircle(placement);
  });
  standsForNativeBanner(adapter) ? ads.adsAdmobMy->loadBnNt(placement, onResult)
                                 : adapter->loadBanner(placement, onResult);
}

/// Null, with an analytics event, when all have been tried.
AdsBase* BannerWaterfall::nextNetwork(int* pointer) {
  while (const auto adapter = cursor_.next(peers.lists.listStepShowBNCircle, peers.lists.listStepShowBNRe, pointer)) {
    // Skips steps without an adapter, and the native banner's step when adsAdmobMy is null,
    // because the callers use adsAdmobMy unchecked for that step.
    if (*adapter && (ads.adsAdmobMy || !standsForNativeBanner(adapter->get()))) return adapter->get();
  }
  return refuse("ErrShowBanner", nullptr);
}

bool BannerWaterfall::standsForNativeBanner(const AdsBase* adapter) const {
  return adapter == peers.adapters.find(adId::admobLow);
}

void BannerWaterfall::onBannerLoadOk() {
  tbnLoadFail = tbnLoadOk = now();
  statusLoadBanner = LastLoad::Succeeded;
  isLoadBannerok = true;
}

void BannerWaterfall::onBannerLoadFail() {
  // Only the first failure in a row sets the time. Otherwise repeated failures would keep pushing
  // back the 20000 that checkLoads waits for.
  if (std::exchange(statusLoadBanner, LastLoad::Failed) != LastLoad::Failed) tbnLoadFail = now();
}

Routine BannerWaterfall::watchdog() {
  tbnLoadFail = tbnLoadOk = now();
  do {
    co_await waitSeconds(20);
    if (http().isReachable()) checkLoads();
  } while (!AdsHelper::isRemoveAds(0));
}

void BannerWaterfall::checkLoads() {
  const int64_t time = now();
  if (statusLoadBanner == LastLoad::Succeeded && time - tbnLoadOk > 60000) {
    statusLoadBanner = LastLoad::Unknown;
    tbnLoadFail = tbnLoadOk = time;
  } else if (statusLoadBanner == LastLoad::Failed && time - tbnLoadFail >= 20000 && !isLoadBannerok) {
    statusLoadBanner = LastLoad::Unknown;
    tbnLoadFail = time;
    if (!ads.isShowBanner) return;
    ads.destroyBanner();
    // 0 drops the collapse flag, so the new attempt is for a normal banner.
    peers.banners.replay(0);
  }
}

} // namespace brixo
