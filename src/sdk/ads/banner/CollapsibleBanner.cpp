/*
 * Decides whether a request gets the collapsible banner and, unless banners are refused, hands it
 * to the normal one when it does not. showBannerCollapse stores the request in ads, checks the
 * placement's rule, then waits for startup, calls show, or ends in fallBack. A waiting request is
 * repeated from the stored values by replayWaiting. Counters in the rule and in deltaloverCountCl
 * carry over, so one show affects later requests.
 */
#include "sdk/ads/banner/CollapsibleBanner.h"

#include "sdk/ads/Mediation.h"
#include "sdk/ads/PlacementName.h"
#include "sdk/core/GameRes.h"

namespace brixo {
namespace {

int levelOf(const BannerOptions& options) {
  return options.lvShow == -1 ? GameRes::GetLevel(Level_type::Normal) : options.lvShow;
}

} // namespace

bool CollapsibleBanner::showBannerCollapse(std::string placement, const BannerOptions& options) {
  placement = placementName::collapsible(placement);
  if (peers.banners.isRefused()) return false;
  remember(placement, options);
  AdCfPlacement* rule = ads.getCfAdsPlacement(placement, options.dfFlagShow);
  if (!rule || rule->flagShow == 0 || !isAllowed()) {
    ads.hideBannerCollapse(false);
    return fallBack(placement, options);
  }
  if (!passes(*rule, levelOf(options))) return fallBack(placement, options);
  isWaitShowCollapseBanner = !peers.startup.isInitSuc;
  if (isWaitShowCollapseBanner) return true;
  if (!ads.adsAdmobMy) return fallBack(placement, options);
  show(placement, options, *rule);
  return true;
}

void CollapsibleBanner::remember(const std::string& placement, const BannerOptions& options) {
  ads.memPlacementCl = ads.memPlacementBn = placement;
  ads.bnCollapsePos = options.location;
  ads.bnOrien = options.orien;
  ads.bnClWidth = options.width;
  ads.bnClDxCenter = options.dxCenter;
  ads.bnMaxH = options.maxH;
}

// More than a test: a new level resets countshow, and with apply_interval 1 a request that gets
// past the other checks is counted. Call it once per request.
bool CollapsibleBanner::passes(AdCfPlacement& rule, int level) {
  if (level < rule.lvStart) return false;
  if (std::exchange(rule.lv4countShow, level) != level) {
    rule.countshow = 0;
  } else if (rule.countshow > rule.maxShow) {
    return false;
  }
  if (secondsSinceShown(rule) < rule.delTime) return false;
  // With 3 needed and the count at 0 after a show, two requests fail and the third passes.
  return rule.apply_interval != 1 || ++deltaloverCountCl >= neededRequests(level);
}

int CollapsibleBanner::neededRequests(int level) const {
  for (const IntervalLevelShowfull& range : cf.clListIntervalShow) {
    // The end is exclusive: "1,10,2" asks for 2 requests on levels 1 to 9, but not on level 10.
    if (range.startlevel <= level && level < range.endLevel) return range.deltal4Show;
  }
  return 1;
}

void CollapsibleBanner::show(const std::string& placement, const BannerOptions& options, AdCfPlacement& rule) {
  const auto hasFailed = std::make_shared<bool>(false);
  const AdCallBack onResult = guarded(&ads, [=, this](AD_State state) {
    if (state == AD_State::AD_LOAD_OK) peers.banners.bnIsCl ? ads.hideBanner() : ads.hideBannerCollapse(false);
    if (state != AD_State::AD_LOAD_FAIL || std::exchange(*hasFailed, true)) return;
    peers.banners.bnIsCl = false;
    fallBack(placement, options);
  });
  // Set before the call, because a failure reported during it clears the flag, and that must not
  // be undone.
  peers.banners.bnIsCl = true;
  const bool isShown = ads.adsAdmobMy->showCollapseBanner(placement, static_cast<int>(options.location), options.width,
                                                          options.maxH, options.dxCenter, onResult);
  deltaloverCountCl = 0;
  stampShown(rule);
  ++rule.countshow;
  if (isShown) return ads.hideBanner();
  // The callback has already asked for the normal banner, so a second request is avoided.
  if (*hasFailed) return;
  fallBack(placement, options);
  // The collapsible banner may still load. With the flag set, its AD_LOAD_OK hides the normal
  // banner and not the collapsible one.
  peers.banners.bnIsCl = true;
}

bool CollapsibleBanner::fallBack(const std::string& placement, BannerOptions options) {
  options.flagCollapse = 0;
  options.dfFlagShow = 1;
  options.lvShow = -1;
  ads.showBanner(placement, options);
  return false;
}

void CollapsibleBanner::loadBannerCollapse(std::string placement, const BannerOptions& options) {
  placement = placementName::collapsible(placement);
  if (peers.banners.isRefused()) return;
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, options.dfFlagShow);
  if (!rule || !peers.startup.isInitSuc || rule->flagShow <= 0 || rule->typeAd != 0) return;
  if (GameRes::GetLevel(Level_type::Normal) < rule->lvStart) return;
  // countshow belongs to the level in lv4countShow, so the limit does not hold on another level,
  // where passes would reset it.
  if (levelOf(options) == rule->lv4countShow && rule->countshow > rule->maxShow) return;
  if (ads.adsAdmobMy) ads.adsAdmobMy->loadCollapseBanner(placement, {});
}

void CollapsibleBanner::replayWaiting() {
  if (!isWaitShowCollapseBanner) return;
  showBannerCollapse(ads.memPlacementCl,
                     {ads.bnCollapsePos, ads.bnOrien, 1, ads.bnClWidth, ads.bnMaxH, ads.bnClDxCenter});
}

} // namespace brixo
