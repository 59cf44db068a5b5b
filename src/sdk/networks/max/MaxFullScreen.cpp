/*
 * Loads and shows one full-screen format, interstitial or rewarded, for a MAX adapter. A load
 * tries the units of the placement one after another: each failure moves to the next, until one
 * loads or none is left. The unit that loaded is remembered for the next show, which
 * FullScreenShow runs and whose events are handed back to it. Traits hold what differs between the
 * formats, so the flow itself is written once.
 */
#include "sdk/networks/max/MaxFullScreen.h"

#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/networks/max/MaxReports.h"

namespace brixo {

using maxReports::mediation;
using maxReports::sourceOf;

struct MaxFullScreen::Traits {
  /// Null when an attempt is not reported.
  const char* attemptEvent;
  const char *loadedEvent, *failedEvent, *impressionEvent;
  std::array<const char*, 3> countEvents;
  // Points to the adapter field that receives the name of the network that filled the ad.
  std::string AdsBase::*network;
};

const MaxFullScreen::Traits& MaxFullScreen::traits() const {
  static constexpr Traits interstitial{nullptr,
                                       "ads_full_max_load_1",
                                       "ads_full_max_load_0",
                                       "ads_full_max_imp",
                                       {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_6"},
                                       &AdsBase::fullAdNetwork};
  static constexpr Traits rewarded{"ads_gift_max_load",
                                   "ads_gift_max_load_1",
                                   "ads_gift_max_load_0",
                                   "ads_gift_max_imp",
                                   {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_6"},
                                   &AdsBase::giftAdNetwork};
  // Any format but Rewarded is treated as interstitial.
  return format_ == MaxSdk::Rewarded ? rewarded : interstitial;
}

MaxFullScreen::MaxFullScreen(AdsBase& adapter, MaxSdk::Format format, Common& common)
    : adapter_(adapter),
      format_(format),
      common_(common),
      show_(adapter, format == MaxSdk::Rewarded ? FullScreenShow::Kind::Rewarded : FullScreenShow::Kind::Interstitial,
            mediation) {}

void MaxFullScreen::load(const std::string& pl, AdCallBack cb) {
  const FullRecord placement = show_.record();
  if (!placement) return answer(cb, AD_State::AD_LOAD_FAIL);
  // Checked before cbLoad is replaced, so the callback of the load under way keeps its place.
  if (placement->isloaded || placement->isLoading) return;
  placement->countLoad = placement->adECPM.idxCurrEcpm = 0;
  placement->cbLoad = std::move(cb);
  placement->setSetPlacementLoad(pl);
  tryLoad(placement);
}

void MaxFullScreen::tryLoad(const FullRecord& placement) {
  // The caller is told of a failure below, but the placement is kept for loadWaiting to try again.
  if (!common_.isAdsInited) plWait_ = placement->loadPl;
  const AdUnit unit = placement->adECPM.current();
  if (!common_.isAdsInited || placement->countLoad >= adapter_.toTryLoad || !unit) {
    return answerOnce(placement->cbLoad, AD_State::AD_LOAD_FAIL);
  }
  placement->isLoading = true;
  placement->isloaded = false;
  service<MaxSdk>().load(format_, unit->adsId);
  AdsHelper::onAdLoad(placement->loadPl, show_.format(), unit->adsId, mediation);
  // Interstitials stop here, as they have no attempt event.
  if (!traits().attemptEvent) return;
  FIRhelper::logAdEvent(traits().attemptEvent);
  AppsFlyerHelperScript::logAdEvent("ads_load", "", show_.format(), unit->adsId, mediation, "");
}

void MaxFullScreen::loadWaiting() {
  // Works on a copy, since tryLoad may write plWait_ during the call. The callback is empty
  // because the first request was already answered.
  if (const auto pl = plWait_) load(*pl, {});
}

void MaxFullScreen::onLoaded(const MaxAd& ad) {
  reportLoadResult(ad, true);
  adapter_.*traits().network = ad.networkName;
  idLoaded_ = ad.adUnitId;
  const FullRecord placement = show_.record();
  placement->countLoad = 0;
  placement->isLoading = false;
  placement->isloaded = true;
  // Answered later, outside the SDK's event. The lambda holds its own reference to the record, and
  // the flags are already up to date when the callback runs.
  adapter_.post([placement] { answerOnce(placement->cbLoad, AD_State::AD_LOAD_OK); });
}

void MaxFullScreen::onLoadFailed(const MaxAd& ad) {
  reportLoadResult(ad, false);
  const FullRecord placement = show_.record();
  placement->isLoading = placement->isloaded = false;
  // With two units, a failure of the first loads the second; a failure of the second leaves no
  // unit, and tryLoad then answers with a failure.
  ++placement->adECPM.idxCurrEcpm;
  tryLoad(placement);
}

void MaxFullScreen::reportLoadResult(const MaxAd& ad, bool isLoaded) const {
  AdsHelper::onAdLoadResult(show_.record()->loadPl, show_.format(), ad.adUnitId, mediation,
                            isLoaded ? sourceOf(ad) : "", isLoaded);
  FIRhelper::logAdEvent(isLoaded ? traits().loadedEvent : traits().failedEvent);
  AppsFlyerHelperScript::logAdEvent("ads_load_result", "", show_.format(), ad.adUnitId, mediation,
                                    isLoaded ? "1" : "0");
}

bool MaxFullScreen::show(const std::string& pl, float timeDelay, AdCallBack cb) {
  // The unit is copied into the lambda, so a delayed show still displays the ad it was called for,
  // even if idLoaded_ changes meanwhile.
  return show_.show(pl, timeDelay, std::move(cb), "",
                    [format = format_, unit = idLoaded_] { service<MaxSdk>().show(format, unit); });
}

void MaxFullScreen::clear() {
  // Dropping the flag is what lets the next load through, as load ignores a placement that is
  // loaded.
  if (const FullRecord placement = show_.record()) placement->isloaded = false;
}

void MaxFullScreen::onDisplayFailed(const MaxAd& ad) { show_.onFailed(ad.adUnitId, sourceOf(ad), ad.errorMessage); }
void MaxFullScreen::onClicked(const MaxAd& ad) { show_.onClicked(ad.adUnitId, sourceOf(ad), common_.adsIsClick); }
void MaxFullScreen::onHidden(const MaxAd& ad) { show_.onClosed(ad.adUnitId, sourceOf(ad)); }

void MaxFullScreen::onRevenue(const MaxAd& ad) {
  // A paid impression starts afresh, so its first click can be passed to attribution again.
  common_.adsIsClick = false;
  const std::string placement = show_.record()->showPl;
  logImpressionCounts();
  maxReports::impression(placement, show_.format(), ad);
  maxReports::revenue(placement, show_.format(), ad);
  FIRhelper::logAdEvent(traits().impressionEvent);
  AppsFlyerHelperScript::logAdEvent("ads_impression", placement, show_.format(), ad.adUnitId, mediation, "");
}

/// A chained second interstitial does not count.
void MaxFullScreen::logImpressionCounts() const {
  // Only these counters are skipped; the impression and revenue reports of the second ad still go
  // out.
  if (format_ == MaxSdk::Interstitial && adapter_.isFull2) return;
  for (const char* event : traits().countEvents) FIRhelper::logEvent(event);
}

} // namespace brixo
