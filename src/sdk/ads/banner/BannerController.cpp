/*
 * Takes banner requests through a row of checks and hands those that pass to the waterfall or to
 * AdMob's adapter. showBanner stores the request in the shared ads state first, because every
 * later attempt is rebuilt from there by replay. A request can wait for two things: enough play,
 * which tick looks for, and the start of the networks, after which replayWaiting asks again. Both
 * lead back through showBanner, so all checks run anew. Hiding or destroying clears isShowBanner,
 * which also ends a waterfall pass that is still failing over.
 */
#include "sdk/ads/banner/BannerController.h"

#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/PlacementName.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SessionClock.h"

namespace brixo {

void BannerController::showBanner(std::string placement, const BannerOptions& options) {
  // The classic collapsible banner leaves here, before anything is stored as a normal request.
  if (options.flagCollapse > 0 && ads.useNativeCollapse == 0) return void(ads.showBannerCollapse(placement, options));
  placement = placementName::banner(placement);
  if (isRefused()) return;
  remember(placement, options);
  // 0 starts the count in tick, and -1 means that nothing waits. The request must already be
  // remembered, as tick replays only what is stored.
  bnIsWaitSessionAndStart = hasPlayedEnough() ? -1 : 0;
  if (bnIsWaitSessionAndStart >= 0) return;

  BannerOptions granted = options;
  if (granted.lvShow < 0) granted.lvShow = GameRes::GetLevel(Level_type::Normal);
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, options.dfFlagShow);
  // Without a rule the banner is allowed. With one, a level equal to lvStart is enough.
  if (rule && (rule->flagShow <= 0 || granted.lvShow < rule->lvStart)) return;
  if (granted.flagCollapse > 0) {
    const AdCfPlacement* collapseRule =
        ads.getCfAdsPlacement(placementName::collapsible(placement), options.dfFlagShow);
    // A refused collapse does not refuse the banner: the request goes on as a normal one.
    if (!mayCollapse(collapseRule, granted.lvShow)) granted.flagCollapse = 0;
  }
  if (SdkUtil::getAndroidBuildVersion() >= prefs().getInt("android_build_ver_show_bn")) serve(placement, granted);
}

void BannerController::remember(const std::string& placement, const BannerOptions& options) {
  ads.memPlacementBn = placement;
  ads.isShowBanner = true;
  ads.bnOrien = options.orien;
  ads.bnPos = options.location;
  ads.bnNmFlagCl = options.flagCollapse;
  ads.bnDxCenter = options.dxCenter;
  ads.bnWidth = options.width;
  ads.bnMaxH = options.maxH;
}

bool BannerController::hasPlayedEnough() const {
  return sessionClock().counSessionGame >= cf.bnSessionShow && sessionClock().timeEnterGame >= cf.bnTimeStartShow;
}

bool BannerController::mayCollapse(const AdCfPlacement* rule, int level) const {
  if (!peers.collapsible.isAllowed()) return false;
  if (!rule) return true;
  // The wait must be longer than delTime: with a delTime of 30, exactly 30 seconds is still
  // refused.
  return rule->flagShow > 0 && level >= rule->lvStart && CollapsibleBanner::secondsSinceShown(*rule) > rule->delTime;
}

void BannerController::serve(const std::string& placement, const BannerOptions& options) {
  bnIsCl = false;
  // Starts a new pass over the networks, which both showBNCircle and loadBanner below draw from.
  peers.bannerWaterfall.arm();
  isWaitShowBanner = !peers.startup.isInitSuc;
  if (isWaitShowBanner) return;
  ads.statusShowBannerAfterCloseNtCl = 0;
  const bool isCovered = options.flagCollapse > 0 && showNativeCollapsible(placement, options);
  if (DeviceClass::devicesIsLowEnd) return hideBanner(false);
  // True when the banner is shown at once, which hands the rotation pointer to the waterfall.
  // Behind a native collapsible banner the normal one is only loaded, without that pointer, so
  // prebannerwhenCloseNtCl has no step to take back.
  isPreBannerWhenCloseNtCl = !isCovered;
  if (!isCovered) return peers.bannerWaterfall.showBNCircle(placement, options.maxH);
  ads.statusShowBannerAfterCloseNtCl = 1;
  loadBanner(placement, options);
}

bool BannerController::showNativeCollapsible(const std::string& placement, const BannerOptions& options) {
  const std::string name = placementName::collapsible(placement);
  const int pos = static_cast<int>(options.location);
  if (!admob() || !admob()->showNtCl(name, pos, options.width, options.dxCenter, options.flagCollapse != 2, {}))
    return false;
  // Only a show that has started is stamped; after a failed one the rule keeps its earlier time.
  if (AdCfPlacement* rule = ads.getCfAdsPlacement(name, -1)) CollapsibleBanner::stampShown(*rule);
  return true;
}

void BannerController::loadBanner(std::string placement, const BannerOptions& options) {
  // A load that comes too early is dropped, not kept for tick as a show is.
  if (!hasPlayedEnough()) return;
  if (options.flagCollapse > 0 && ads.useNativeCollapse == 0)
    return peers.collapsible.loadBannerCollapse(placement, options);
  if (isRefused()) return;
  peers.bannerWaterfall.arm();
  peers.bannerWaterfall.loadBnCircle(placementName::banner(placement));
}

void BannerController::showBannerRect(std::string placement, const RectBannerOptions& options) {
  placement = placementName::prefixed("rect_", placement);
  if (isRefused()) return;
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, options.dfFlagShow);
  // Unlike a normal banner, a rectangle needs a rule: without one it is not shown.
  if (!rule || rule->flagShow == 0) return;
  ads.memPlacementRect = placement;
  ads.bnRectPos = options.location;
  ads.bnRectWidth = options.width;
  ads.bnRectDxCenter = options.dxCenter;
  ads.bnRectDyVertical = options.dyVertical;
  ads.rectMaxH = options.maxH;
  isWaitShowRectBanner = false;
  if (!admob()) return;
  admob()->showRectBanner(placement, static_cast<int>(options.location), options.width, options.maxH, options.dxCenter,
                          options.dyVertical, [](AD_State) {});
}

void BannerController::hideBanner(bool isOnlyBn) {
  // Comes before the adapters are called, so that a load failure reported from now on finds
  // isShowBanner false and does not try the next network.
  stopWanting();
  for (AdsBase* adapter : peers.adapters.all()) adapter->hideBanner();
  if (admob()) admob()->hideBnNt();
  if (admob() && !isOnlyBn) admob()->hideNtCl();
}

void BannerController::destroyBanner() {
  stopWanting();
  for (AdsBase* adapter : peers.adapters.all()) {
    adapter->hideBanner();
    adapter->destroyBanner();
  }
  if (admob()) admob()->destroyBnNt();
}

void BannerController::stopWanting() {
  if (ads.ImgBgBanner) ads.ImgBgBanner->hide();
  ads.isShowBanner = isWaitShowBanner = false;
}

void BannerController::hideOtherBanner(int typeAdsShow) {
  for (AdsBase* adapter : peers.adapters.all()) {
    if (adapter->adsType != typeAdsShow) adapter->hideBanner();
  }
  // The native banner has an id of its own but lives in AdMob's adapter, so the loop above cannot
  // hide it.
  if (admob() && typeAdsShow != adId::admobNative) admob()->hideBnNt();
}

void BannerController::prebannerwhenCloseNtCl() {
  // The exchange lets one shown banner take back one step at most. In a list of 3, a pointer at 0
  // goes to -1 and then wraps to 2.
  if (!std::exchange(isPreBannerWhenCloseNtCl, false)) return;
  int& pointer = peers.lists.idxBNShowCircle;
  if (--pointer < 0) pointer = static_cast<int>(peers.lists.listStepShowBNCircle.size()) - 1;
}

void BannerController::replayWaiting() {
  if (isWaitShowBanner) replay(ads.bnNmFlagCl);
  peers.collapsible.replayWaiting();
  if (!isWaitShowRectBanner) return;
  showBannerRect(ads.memPlacementRect,
                 {ads.bnRectPos, ads.bnRectWidth, ads.rectMaxH, ads.bnRectDxCenter, ads.bnRectDyVertical});
}

void BannerController::replay(int flagCollapse) {
  showBanner(ads.memPlacementBn, {ads.bnPos, ads.bnOrien, flagCollapse, ads.bnWidth, ads.bnMaxH, ads.bnDxCenter});
}

void BannerController::tick(float seconds) {
  if (bnIsWaitSessionAndStart < 0) return;
  bnIsWaitSessionAndStart += seconds;
  // With ticks of 0.5 seconds the tenth one looks. If play is still too short, the count starts
  // again from 0.
  if (bnIsWaitSessionAndStart < 5) return;
  bnIsWaitSessionAndStart = hasPlayedEnough() ? -1 : 0;
  if (bnIsWaitSessionAndStart < 0) replay(ads.bnNmFlagCl);
}

bool BannerController::isRefused() const {
  if (ads.ImgBgBanner) ads.ImgBgBanner->hide();
  return peers.removal.blocks(AdKind::Banner);
}

} // namespace brixo
