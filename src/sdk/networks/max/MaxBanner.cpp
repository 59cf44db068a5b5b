/*
 * Creates, shows and hides the single banner of a MAX adapter. A load creates the banner in the
 * SDK and marks the placement as loaded straight away; the SDK's later events confirm it and
 * answer the waiting callback. The placement record carries the state between calls: isShow is
 * what the game wants, and isRealShow is what was last asked of the SDK on creation or load. The
 * position and width are taken from the record and the adapter each time the banner is created or
 * shown.
 */
#include "sdk/networks/max/MaxBanner.h"

#include "engine/window/Display.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/core/Whereabouts.h"
#include "sdk/networks/max/MaxReports.h"

namespace brixo {
namespace {

const std::string format = "banner";

MaxSdk& sdk() { return service<MaxSdk>(); }

float screenWidthInPoints() {
  const Display& display = service<Display>();
  // Pixels to points at 160 per inch: 1080 pixels at 480 dpi give 360. An unknown dpi of 0 counts
  // as 160 and leaves the width as it is.
  return display.size().x * 160 / (display.dpi > 0 ? display.dpi : 160);
}

} // namespace

void MaxBanner::load(const std::string& pl, AdCallBack cb) {
  const BannerRecord placement = record();
  if (!placement) return answer(cb, AD_State::AD_LOAD_FAIL);
  placement->cbLoad = std::move(cb);
  if (placement->isLoading) return;
  // Starts again from the first unit of the list.
  placement->countLoad = placement->adECPM.idxCurrEcpm = 0;
  placement->setSetPlacementLoad(pl);
  tryLoad(placement);
}

void MaxBanner::tryLoad(const BannerRecord& placement) {
  const AdUnit unit = placement->adECPM.current();
  if (!isAdsInited_ || placement->countLoad >= adapter_.toTryLoad || !unit) {
    return answerOnce(placement->cbLoad, AD_State::AD_LOAD_FAIL);
  }
  // Only one banner is kept, so the former one goes before a new one is created.
  if (isBnCreate) sdk().destroyBanner(unit->adsId);
  placement->isLoading = false;
  placement->isloaded = true;
  takePosition(*placement);
  applyGivenWidth(unit->adsId);
  createBannerAndShow(*placement, unit->adsId, isAdaptive() ? "true" : "false");
}

void MaxBanner::createBannerAndShow(AdPlacementBanner& placement, const std::string& unit,
                                    const std::string& adaptive) {
  // Set before createBanner, so that the banner is created with the right kind.
  sdk().setUnitExtra(MaxSdk::Banner, unit, "adaptive_banner", adaptive);
  sdk().createBanner(unit, bnCurrPos);
  AdsHelper::onAdLoad(placement.loadPl, format, unit, maxReports::mediation);
  isBnCreate = true;
  placement.countLoad = 0;
  // Keeps the old value while storing the new one: a banner that replaces a visible one is also
  // moved into place, a first one is only shown.
  const bool wasOnScreen = std::exchange(placement.isRealShow, placement.isShow);
  if (!placement.isShow) return sdk().hideBanner(unit);
  if (adapter_.advhelper) adapter_.advhelper->hideOtherBanner(adapter_.adsType);
  applyGivenWidth(unit);
  if (wasOnScreen) sdk().moveBanner(unit, bnCurrPos);
  sdk().showBanner(unit);
}

bool MaxBanner::show(const std::string& pl, int pos, int width, AdCallBack cb) {
  const BannerRecord placement = record();
  if (placement) {
    placement->isShow = true;
    placement->posBanner = pos;
    placement->setSetPlacementShow(pl);
    adapter_.bnWidth = width;
  }
  const AdUnit unit = currentUnit();
  // Without a record there is no unit either, so the record is read only when it exists.
  if (!unit || !placement->isloaded) {
    // isShow is already true by now, so the banner that this load creates puts itself on screen.
    load(pl, std::move(cb));
    return false;
  }
  takePosition(*placement);
  fitToScreen(unit->adsId);
  sdk().moveBanner(unit->adsId, bnCurrPos);
  sdk().showBanner(unit->adsId);
  return true;
}

void MaxBanner::hide() {
  // Cleared first, so that a load event arriving later keeps the banner hidden.
  if (const BannerRecord placement = record()) placement->isShow = false;
  if (const AdUnit unit = currentUnit()) sdk().hideBanner(unit->adsId);
}

void MaxBanner::destroy() {
  hide();
  if (const BannerRecord placement = record()) placement->isLoading = placement->isloaded = false;
  if (const AdUnit unit = currentUnit()) sdk().destroyBanner(unit->adsId);
}

AdUnit MaxBanner::currentUnit() const {
  const BannerRecord placement = record();
  return placement ? placement->adECPM.current() : nullptr;
}

void MaxBanner::takePosition(const AdPlacementBanner& placement) {
  // Every position other than TOP ends up at the bottom.
  const bool isTop = placement.posBanner == static_cast<int>(AD_BANNER_POS::TOP);
  bnCurrPos = isTop ? MaxSdk::BannerPosition::TopCenter : MaxSdk::BannerPosition::BottomCenter;
}

void MaxBanner::applyGivenWidth(const std::string& unit) const {
  // Zero and the negative values, among them those for adaptive, are no real widths and are
  // skipped.
  if (adapter_.bnWidth > 0) sdk().setBannerWidth(unit, static_cast<float>(adapter_.bnWidth));
}

void MaxBanner::fitToScreen(const std::string& unit) const {
  if (isAdaptive()) {
    sdk().setBannerWidth(unit, screenWidthInPoints());
    return sdk().setUnitExtra(MaxSdk::Banner, unit, "adaptive_banner", "true");
  }
  sdk().setUnitExtra(MaxSdk::Banner, unit, "adaptive_banner", "false");
  // A width from 10 up is used as given. For 0 or 9 it is 728 on a tablet and 320 elsewhere.
  const int width = adapter_.bnWidth >= 10 ? adapter_.bnWidth : sdk().isTablet() ? 728 : 320;
  sdk().setBannerWidth(unit, static_cast<float>(width));
}

void MaxBanner::onLoaded(const MaxAd& ad) {
  // Not null here: AdsMax passes on only events whose unit came from this very record.
  const BannerRecord placement = record();
  const Ref<AdsHelper> ads = adapter_.advhelper;
  AdsHelper::onAdLoadResult(placement->loadPl, format, ad.adUnitId, maxReports::mediation, maxReports::sourceOf(ad),
                            true);
  if (ads) ads->onGetBanner(adapter_.adsType, sdk().bannerLayout(ad.adUnitId));
  // A banner can load many times over, but the callback is answered for the first load only.
  answerOnce(placement->cbLoad, AD_State::AD_LOAD_OK);
  if (ads) ads->onBannerLoadOk(adapter_.adsType);
  if (placement->isShow) return keepShowing(*placement, ad.adUnitId);
  placement->isRealShow = false;
  sdk().hideBanner(ad.adUnitId);
}

void MaxBanner::keepShowing(AdPlacementBanner& placement, const std::string& unit) {
  applyGivenWidth(unit);
  // Already on screen, it is only moved; otherwise this is its first show.
  std::exchange(placement.isRealShow, true) ? sdk().moveBanner(unit, bnCurrPos) : sdk().showBanner(unit);
  const Ref<AdsHelper> ads = adapter_.advhelper;
  if (ads && ads->bnCurrShow == adapter_.adsType) ads->hideOtherBanner(adapter_.adsType);
}

void MaxBanner::onLoadFailed(const MaxAd& ad) {
  // Only reported. cbLoad stays in place, so a later successful load can still answer it.
  AdsHelper::onAdLoadResult(record()->loadPl, format, ad.adUnitId, maxReports::mediation, "", false);
}

void MaxBanner::onClicked(const MaxAd& ad) {
  adClickGate().onClickAd();
  AdsHelper::onAdClick(whereabouts().currPlacement, format, maxReports::mediation, maxReports::sourceOf(ad),
                       ad.adUnitId);
}

void MaxBanner::onRevenue(const MaxAd& ad) {
  maxReports::revenue(whereabouts().currPlacement, format, ad);
  maxReports::impression(whereabouts().currPlacement, format, ad);
  FIRhelper::logEvent("show_ads_bn");
  FIRhelper::logEvent("show_ads_bn_nm_6");
}

} // namespace brixo
