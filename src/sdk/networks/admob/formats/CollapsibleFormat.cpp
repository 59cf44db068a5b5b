/*
 * Runs the collapsible banner on top of `ViewFormat` and decides when a plain banner replaces it.
 * Plugin events update the click status and the count of open views before the base class handles
 * them. `show` notes the placement's rule, which later steers both the collapse and the timed
 * change. Two clocks take part, the reload clock and `tChangeCl2Nm` in the shared state, and -1
 * marks either as stopped.
 */
#include "sdk/networks/admob/formats/CollapsibleFormat.h"

#include "sdk/analytics/FIRhelper.h"

namespace brixo {

bool CollapsibleFormat::show(Text pl, const ViewTerms& terms, AdCallBack cb) {
  const AdCfPlacement* rule = host_.ads() ? host_.ads()->getCfAdsPlacement(pl, -1) : nullptr;
  // Without a controller or a rule this is -1, which matches no `Change`, so neither a collapse
  // nor the timer brings a plain banner.
  flagChangecl2Nm = rule ? rule->flagShow : -1;
  return ViewFormat::show(pl, terms, std::move(cb));
}

void CollapsibleFormat::destroy() {
  withdraw();
  for (const ViewRecord& record : records()) {
    record->isloaded = false;
    record->adECPM.dropAds();
  }
  host_.plugin().destroyBannerCl();
}

void CollapsibleFormat::withdraw() {
  ViewFormat::withdraw();
  isShowingCollapse = false;
}

void CollapsibleFormat::onAdFound() {
  isShowingCollapse = true;
  // Only a running count starts over; a -1 left by a change to the plain banner stays until an ad
  // loads on screen, where `onLoadedOnScreen` sets it to 0.
  if (host_.state.tChangeCl2Nm > 0) host_.state.tChangeCl2Nm = 0;
}

void CollapsibleFormat::onLoadedOnScreen() {
  isShowingCollapse = true;
  if (host_.state.tChangeCl2Nm < 0) host_.state.tChangeCl2Nm = 0;
}

void CollapsibleFormat::reportExhausted(AdPlacementView& record) {
  if (isShowingCollapse) return;
  // Read before the hide call, so the decision rests on the state the record had until then.
  const bool isWanted = record.isShow;
  host_.ads()->hideBannerCollapse(false);
  if (isWanted) host_.showBannerAsCollapsible(record.loadPl, static_cast<AD_BANNER_POS>(record.posBanner));
}

void CollapsibleFormat::handle(PluginCallback callback, Report report) {
  using enum PluginCallback;
  const ViewRecord record = viewNamed(report.placement);
  AdsHelper* ads = host_.ads();
  // The status is updated ahead of the expansion check: load, click, expand leaves `Clicked`, and
  // that expansion is not counted.
  if (callback == Loaded && record) statusShowCl = Status::Loaded;
  if (callback == Click) statusShowCl = Status::Clicked;
  if (callback == Showed && ads) onExpanded(*ads);
  if (callback == Dismissed && ads && record) onCollapsed(*ads, *record);
  ViewFormat::handle(callback, report);
}

void CollapsibleFormat::onExpanded(AdsHelper& ads) {
  ads.isBannerClExpand = true;
  if (statusShowCl != Status::Loaded) return;
  ++StatusClViewShow;
  if (ads.currConfig->typeAutoReloadBannerCl == 0) clock() = -1;
  FIRhelper::logEvent("show_ads_banner_cletr");
}

void CollapsibleFormat::onCollapsed(AdsHelper& ads, const AdPlacementView& record) {
  ads.isBannerClExpand = false;
  // The collapse of an uncounted expansion is subtracted too, so the floor keeps the count from
  // going below 0.
  StatusClViewShow = std::max(StatusClViewShow - 1, 0);
  if (flagChangecl2Nm == ToPlainBanner) return changeToPlainBanner(record.showPl, record);
  const bool wasPaused = ads.currConfig->typeAutoReloadBannerCl == 0;
  // The reload clock restarts only when the last counted view has closed and the configuration is
  // the one under which `onExpanded` stopped it.
  if (flagChangecl2Nm == ReloadAgain && wasPaused && StatusClViewShow == 0) clock() = 0;
}

void CollapsibleFormat::tickChange(const AdsHelper& ads) {
  if (flagChangecl2Nm != ToPlainBanner) return;
  const BannerRecord record = host_.adapter.getPlBanner(ads.memPlacementBn, 1);
  if (!record || !record->isRealShow) return;
  if (!runsOut(host_.state.tChangeCl2Nm, ads.currConfig->timeChangeCl2Banner)) return;
  SdkUtil::logd("ads bncl admobmy change collapse to banner");
  changeToPlainBanner(ads.memPlacementBn, *record);
}

// `placement` is a copy, so hiding the collapsible banner cannot alter the name used afterwards.
// Both clocks are stopped first.
void CollapsibleFormat::changeToPlainBanner(std::string placement, const AdPlacementView& record) {
  using enum AD_BANNER_POS;
  host_.state.tChangeCl2Nm = clock() = -1;
  host_.ads()->hideBannerCollapse(false);
  // Every position other than `TOP` becomes `BOTTOM`.
  host_.showBannerAsCollapsible(placement, record.posBanner == static_cast<int>(TOP) ? TOP : BOTTOM);
}

} // namespace brixo
