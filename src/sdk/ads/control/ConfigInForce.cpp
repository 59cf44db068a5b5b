/*
 * Puts a new or changed configuration into effect by region, install campaign or special window.
 * Both configWithRegion and applyCampaign save it, check the special windows and then rebuild the
 * ad lists, in that order, because a window can replace the step lists. checkSpecialCon can also
 * be called again later to enter or leave a window as the player's sessions or play time grow.
 */
#include "sdk/ads/control/ConfigInForce.h"

#include "base/Log.h"
#include "base/Text.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/config/CampaignRule.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

// Unscoped, so that a match converts to the int that applyCampaign takes and logs, from 1 to 3.
enum CampaignMatch { NoMatch, ByPrefix, ByMediaSource, ByThirdWord };

CampaignMatch matchCampaign(std::string_view item, const std::string& campaign) {
  const CampaignRule rule(item);
  if (!rule.fitsPrefixOf(campaign)) return NoMatch;
  const std::string source = rule.thirdWord.value_or("");
  // A third word shorter than two characters is treated as absent, and the prefix alone decides.
  if (source.size() < 2) return ByPrefix;
  const AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Find();
  if (attribution && attribution->checkSameSource(source)) return ByMediaSource;
  const auto campaignWords = text::split(campaign, "_");
  // For the campaign "ab_cd_ef_gh" the word compared is "ef". A campaign with fewer than three
  // words cannot match this way.
  return campaignWords.size() > 2 && campaignWords[2] == source ? ByThirdWord : NoMatch;
}

} // namespace

void ConfigInForce::configWithRegion(bool iSFromFir) {
  cf.saveAllConfig();
  // Forced, because the new configuration may hold different steps for a window with the same
  // bounds.
  checkSpecialCon(true);
  peers.lists.initAll();
  initECPMFloorAdMobMy(iSFromFir);
  initECPMFloorMytarget();
  if (peers.removal.isDisableAds(AdKind::Banner)) ads.hideBanner();
  peers.startup.planFirstInterstitial();
  // Only a remote configuration sets the app-open time again, one second later; at launch
  // AdStartup::start does it.
  if (iSFromFir) post(1, [this] { GameHelperAndroid::configAppOpenAd(cf.OpenAdTimeBg); });
}

void ConfigInForce::initECPMFloorAdMobMy(bool iSFromFir) {
  if (ads.adsAdmobMy && iSFromFir) ads.adsAdmobMy->checkFloorInitRemote();
}

void ConfigInForce::initECPMFloorMytarget() {
  for (const Ref<AdsBase>& adapter : {ads.adsMyTarget, ads.adsMyYandex}) {
    if (!adapter) continue;
    adapter->initBanner();
    adapter->initFull();
    adapter->initGift();
  }
}

void ConfigInForce::checkCampain(bool isCheck) {
  // The waiting regions are taken out even when no check is wanted, so each set is considered at
  // most once.
  const auto waiting = std::exchange(ads.dicRegionWait4Campain, {});
  if (!isCheck) return logLine("corvelkit: ads full helper checkCampain not check");
  checkWaitCampain(waiting);
}

void ConfigInForce::checkWaitCampain(const OrderedMap<std::string, std::shared_ptr<ObjectAdsCf>>& dicWait4Campain) {
  const std::string campaign = text::lower(installOrigin().mediaCampain.value);
  // A campaign name of three characters or fewer is taken as none.
  if (campaign.size() <= 3) return;
  for (const auto& [filter, region] : dicWait4Campain) {
    for (const std::string& item : text::splitNonEmpty(filter, ",")) {
      const CampaignMatch rule = region ? matchCampaign(item, campaign) : NoMatch;
      if (rule != NoMatch) applyCampaign(*region, campaign, rule);
      // Leaves only the items of this filter. Later filters are still tried, and one that fits is
      // applied on top, so the last match prevails.
      if (rule == ByPrefix || rule == ByMediaSource) break;
    }
  }
}

void ConfigInForce::applyCampaign(const ObjectAdsCf& region, const std::string& campaign, int rule) {
  logLine("corvelkit: ads full helper checkWaitCampain apply {} campain={}", rule, campaign);
  cf.mediaCampain = campaign;
  cf.coppyFromOther(region);
  cf.saveAllConfig();
  checkSpecialCon(true);
  peers.lists.initListBN();
  peers.lists.initListFull();
  peers.lists.initListGift();
}

bool ConfigInForce::checkSpecialCon(bool isForceNew) {
  // A window can only be chosen with an end above the measure, so zeroed bounds make it count as
  // new and its steps are parsed again.
  if (isForceNew) specialStartCurr = specialEndCurr = 0;
  // Assumes that no window applies until enter says otherwise; the old value tells below whether
  // one has just ended.
  const bool wasApplied = std::exchange(isApplySpec, false);
  specialTypeCurr = cf.specialType;
  fullDeltalTimeCurr = cf.fullDeltatime;
  const SpecialConditionShow* window = specialWindow();
  const bool hasParsed = window && enter(*window);
  if (!wasApplied || isApplySpec) return hasParsed;
  // The window that replaced a step list is over, so the configuration's own steps are parsed
  // again. With a single window from 3 to 6, this happens at the first check where the measure is
  // 6.
  cf.parSerStepFull(cf.stepShowFull);
  cf.parSerStepGift(cf.stepShowGift);
  return true;
}

const SpecialConditionShow* ConfigInForce::specialWindow() const {
  // Type 0 measures windows in sessions; any other type uses the total play time.
  const int measure = specialTypeCurr == 0 ? sessionClock().counSessionGame : sessionClock().totalTimePlayGame;
  for (const SpecialConditionShow& window : cf.listSpecialShow) {
    // The start belongs to the window and the end does not, so windows 0 to 3 and 3 to 6 meet
    // without overlapping. If windows do overlap, the first in the list wins. The pointer is good
    // only until listSpecialShow changes.
    if (window.startCon <= measure && measure < window.endCon) return &window;
  }
  return nullptr;
}

bool ConfigInForce::enter(const SpecialConditionShow& window) {
  const bool isNew = window.startCon != specialStartCurr || window.endCon != specialEndCurr;
  specialStartCurr = window.startCon;
  specialEndCurr = window.endCon;
  // Applied on every check, new or not, since checkSpecialCon has just put back the
  // configuration's interval. A value of 1 or less keeps that interval.
  if (window.deltal4Show > 1) fullDeltalTimeCurr = window.deltal4Show;
  const bool hasFull = window.stepFull.size() > 3, hasGift = window.stepGift.size() > 3;
  // Parsed only on entry; repeated checks within the same window leave the lists alone and answer
  // false.
  if (isNew && hasFull) cf.parSerStepFull(window.stepFull);
  if (isNew && hasGift) cf.parSerStepGift(window.stepGift);
  isApplySpec = hasFull || hasGift;
  return isNew && isApplySpec;
}

} // namespace brixo
