/*
 * Carries an interstitial request from the rules through the choice of sources to the bookkeeping
 * of a started ad. showFull turns the verdict into a kind of show, start builds the list of
 * attempts for it, and the sources are tried in order until one accepts. Success restarts clocks
 * and counters and offers the request to the chained flow; failure asks for a new load. One shared
 * request object travels through all of this, so what an early step writes into it is read by the
 * later ones.
 */
#include "sdk/ads/fullscreen/InterstitialFlow.h"

#include <fmt/format.h>

#include "engine/net/Http.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/waterfall/AdFormat.h"
#include "sdk/analytics/AdjustHelper.h"
#include "sdk/analytics/LogEventApi.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {
namespace {

using namespace adId;

// Used when the rules allow native sources alone and neither the placement's rule nor the caller
// names a kind.
constexpr int nativeSourcesKind = 4;

/// The sources of the kinds of show that do not follow the configured lists.
const OrderedMap<int, std::vector<int>> fixedLists = {
    {1, {admobNative}},
    {2, {admobLow}},
    {3, {maxMy}},
    {nativeSourcesKind, {admobNative, metaNative, admobLow, maxMy}},
    {5, {admob, admobNative, metaNative, admobLow, maxMy}},
    {6, {metaNative}},
    {7, {metaNative, admobNative}},
};

/// The events of the sources that are not a network's ordinary interstitial.
const OrderedMap<int, std::string> shownEvents = {
    {admobNative, "ads_full_show_ok_nt"},
    {admobOpen, "ads_full_show_ok_open"},
    {admobRwInter, "ads_full_show_ok_rwinter0"},
    {admobRwRw, "ads_full_show_ok_rwrw0"},
    {admobPage, "ads_full_show_ok_ntpg"},
    {ironSourceRewarded, "ads_full_show_ok_rwrw3"},
    {maxMy, "ads_full_show_ok_nt6"},
    {maxMyOpen, "ads_full_show_ok_open6"},
    {maxRewarded, "ads_full_show_ok_rwrw6"},
    {metaNative, "ads_full_show_ok_nt1"},
    {metaNative2, "ads_full_show_ok_nt1"},
};

/// With `isDelayShow` the ad waits a moment for the chained one to get under it.
ShowTerms termsOf(const ShowRequest& request, int id, bool isDelayShow) {
  const float overlayDelay = request.isWaitAd ? 1 : 0;
  // With both the overlay and a chained ad to wait for, an ordinary interstitial gets a timeDelay
  // of 1.1. A native one keeps 1 and carries its head start in timeNtDl instead.
  if (!isNativeFull(id))
    return {.timeDelay = (isDelayShow ? 0.1f : 0) + overlayDelay, .isHideBtClose = request.isHideBtClose};
  return {.timeDelay = overlayDelay,
          .timeNtDl = isDelayShow ? 100 : 0,
          .isHideBtClose = request.isHideBtClose,
          .timeClose = request.placement == AdsBase::PLFullSplash ? 3 : prefs().getInt("cf_time_close_ntfull", 5),
          .isAutoCloseWhenClick = true};
}

Request requestOf(const std::string& placement, const FullOptions& options) {
  // The request is shared rather than copied, so the network name that tryShow fills in later is
  // the one the chained flow reads.
  return std::make_shared<ShowRequest>(ShowRequest{.placement = placement,
                                                   .cb = options.cb,
                                                   .typeShowOnPlaying = options.typeShowOnPlaying,
                                                   .isWaitAd = options.isWaitAd,
                                                   .isHideBtClose = options.isHideBtClose,
                                                   .ischecknumover = options.ischecknumover,
                                                   .isAllowShow2 = options.isAllowShow2});
}

} // namespace

bool InterstitialFlow::showFull(const std::string& placement, int level, const FullOptions& options) {
  logEvents({"ads_total_call", "ads_full_call"});
  if (const char* event = peers.fullRules.firstRefusal(placement, level, options)) return refuse(event, false);
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placement, -1);
  // A placement's rule takes precedence over the caller's kind, and its flag is one higher:
  // flagShow 5 gives kind 4. A kind of 0 or below matches no fixed list and leads to the
  // configured ones.
  const int kind = rule ? rule->flagShow - 1 : options.typeShowImg;
  const bool isSplash = InterstitialRules::isSplash(placement);
  const Request request = requestOf(placement, options);

  switch (peers.fullRules.checkShowFull(placement, isSplash, level, options.isCheckDeltaTime, true)) {
    case InterstitialRules::MayShow:
      // Adding 10 moves the kind past the fixed lists, which end at 7: a fullRwType of 2 becomes
      // 12, so attemptsFor uses the configured list with the sources for kind 12 in front. The
      // saturating sum keeps a huge configured value from overflowing.
      return start(request, level, peers.fullRw.checkShowLogicFullRw() ? saturatingAdd(cf.fullRwType, 10) : kind);
    case InterstitialRules::NativeOnly:
      logEvents({"ads_full_changeImgByDt"});
      // This flag keeps tFullShow unchanged when the ad starts, so a native replacement does not
      // restart the interval of ordinary interstitials. Clearing isAllowShow2 below rules out a
      // chained ad for the same request.
      request->isReplaceimgtime = true;
      request->isAllowShow2 = false;
      return start(request, level, kind > 0 ? kind : nativeSourcesKind);
    // Nothing is shown, but the time until the next request is used to load.
    case InterstitialRules::TooSoon:
      ads.loadFull4ThisTurn(placement, level, {.isSplash = isSplash, .ischecknumover = options.ischecknumover});
      return false;
    default: return false;
  }
}

bool InterstitialFlow::start(const Request& request, int level, int typeShowImg) {
  const std::string& placement = request->placement;
  logEvents({"ads_total_doShow", "ads_full_doShow", "show_ads_full_call"});
  if (InterstitialRules::isSplash(placement)) logEvents({"ads_full_doShow_resume", "show_ads_full_resume_call"});
  levelCurr4Full = level;
  const StepShow lists = peers.lists.fullFor(level);
  // This call also wraps the rotation pointer to the length of the lists, so it has to precede
  // attemptsFor, which reads the pointer. The name is a forecast; tryShow replaces it with the
  // network of the source it tries.
  request->nameShowFullGift = fullWillShow(placement, lists);
  const bool willChain = !peers.chained.full2WillShow(placement, level).empty();
  const bool isShown = showFullCircle(request, attemptsFor(typeShowImg, lists), willChain);
  isShown ? onShown(request) : onNothingShown(*request, level);
  return isShown;
}

void InterstitialFlow::onNothingShown(const ShowRequest& request, int level) {
  logEvents({"ads_total_show_fail", "ads_full_show_fail"});
  if (!http().isReachable()) logEvents({"ads_full_show_fail_notCon"});
  const std::string& placement = request.placement;
  // A failed splash show loads the default placement instead of its own, while isSplash still
  // reflects the original request.
  ads.loadFull4ThisTurn(placement == AdsBase::PLFullSplash ? AdsBase::PLFullDefault : placement, level,
                        {.isSplash = InterstitialRules::isSplash(placement), .ischecknumover = request.ischecknumover});
}

void InterstitialFlow::onShown(const Request& request) {
  peers.fullRules.deltaloverCountFull = peers.fullRules.fullStoreCountLose = 0;
  AdjustHelper::LogEvent(AdjustEventName::AdsFull);
  AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
  Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Interstitial, request->placement);
  // The chained rules see the counters as they stand before countInterstitial runs. If a chained
  // ad starts here, its own CBShowFullGift comes before the one raised below.
  peers.chained.showTogether(request, levelCurr4Full, peers.shows.currTypeFullGiftShow == admobPage);
  peers.counters.countInterstitial();
  AdsHelper::CBShowFullGift.raise(1);
}

std::string InterstitialFlow::fullWillShow(const std::string& placement, const StepShow& stepShow) {
  rotation::wrap(peers.lists.idxFullShowCircle, stepShow.stepShowCircle.size());
  for (const int id : rotation::attemptList(stepShow, peers.lists.idxFullShowCircle)) {
    AdsBase* adapter = peers.adapters.getAdsFromId(id);
    const AdFormat& format = isNativeFull(id) ? AdFormat::ofInterstitialId(id, cf.fullNtIsIc) : AdFormat::interstitial;
    if (!adapter || !format.isLoaded(*adapter, placement)) continue;
    if (!isNativeFull(id)) return adapter->getFullNetName();
    // The first loaded source ends the search, so a ready admobNative gives "" even when a later
    // source could name a network.
    return id == admobNative ? "" : id == maxMy ? "max" : "fb";
  }
  return "";
}

InterstitialFlow::Attempts InterstitialFlow::attemptsFor(int typeShowImg, const StepShow& lists) {
  // A fixed list has a rotation length of 0, so trying it leaves the shared pointer where it was.
  if (const auto* fixed = fixedLists.find(typeShowImg)) return {*fixed};
  Attempts attempts =
      peers.fullRules.isTestAdMode()
          ? testAdAttempts()
          : Attempts{rotation::attemptList(lists, peers.lists.idxFullShowCircle), lists.stepShowCircle.size()};
  const std::vector<int> rewarded = peers.fullRw.sourcesOfKind(typeShowImg);
  attempts.ids.insert(attempts.ids.begin(), rewarded.begin(), rewarded.end());
  return attempts;
}

InterstitialFlow::Attempts InterstitialFlow::testAdAttempts() {
  // The first run lifts the pointer from -1 to 0. The shared pointer is set to the same value, and
  // showFullCircle then advances both with the same length of 2, so the alternation between max
  // and admobNative carries over to the next request.
  peers.lists.idxFullShowCircle = idxFullShowCircle4Skip = std::max(idxFullShowCircle4Skip, 0);
  return {rotation::attemptList({{adId::max, admobNative}, cf.fullStepShowRe}, idxFullShowCircle4Skip == 0 ? 0 : 1), 2};
}

bool InterstitialFlow::showFullCircle(const Request& request, const Attempts& attempts, bool isDelayShow) {
  SdkUtil::logd(fmt::format("ads {} tries {}", request->placement, fmt::join(attempts.ids, ",")));
  peers.showing.setIsAdsShowing(false);
  for (size_t attempt = 0; attempt < attempts.ids.size(); ++attempt) {
    // The pointer advances before the result is known, so failed sources are passed as well and
    // the next request starts behind the one that was shown. The list of attempts was built
    // beforehand and is not affected.
    if (attempt < attempts.rotationLength) {
      rotation::advance(peers.lists.idxFullShowCircle, attempts.rotationLength);
      if (idxFullShowCircle4Skip >= 0) rotation::advance(idxFullShowCircle4Skip, attempts.rotationLength);
    }
    if (tryShow(request, attempts.ids[attempt], isDelayShow)) return true;
  }
  return false;
}

bool InterstitialFlow::tryShow(const Request& request, int id, bool isDelayShow) {
  AdsBase* adapter = peers.adapters.getAdsFromId(id);
  const AdFormat& format = AdFormat::ofInterstitialId(id, cf.fullNtIsIc);
  if (!adapter || !format.isLoaded(*adapter, request->placement)) return false;
  request->nameShowFullGift = format.networkName(*adapter);
  const AdRole role = isNativeFull(id) || id == admobPage ? AdRole::NativeInterstitial : AdRole::Interstitial;
  const ShowTerms terms = termsOf(*request, id, isDelayShow);
  // Everything below this line belongs to an ad that has started. A source that is loaded but
  // refuses to show must leave counters and clocks untouched, because the loop goes on to the next
  // one.
  if (!format.show(*adapter, request->placement, terms, peers.shows.handlerFor(request, role))) return false;

  if (RewardedAsInterstitial::isSource(id)) peers.fullRw.countShow();
  peers.counters.subCountShowFull();
  peers.shows.begin(request, role);
  whenShowFullOk(request->isWaitAd, request->isSetTimeFull(), request->isReplaceimgtime);
  // The comparison is by address, so it works only while ofInterstitialId returns a reference to
  // the static format itself, not to a copy.
  logShown(&format == &AdFormat::interstitial ? adapter->adsType : -id);
  if (InterstitialRules::isSplash(request->placement)) logEvents({"show_ads_full_resume"});
  return true;
}

void InterstitialFlow::whenShowFullOk(bool isWaitAd, bool isSetTimeFull, bool isFullImgReTime) {
  ads.isShowFulled = true;
  if (isSetTimeFull) {
    peers.showing.tShowAdsCheckContinue = peers.clocks.tFullImgShow = now();
    // Both clocks share one reading of the time, so they are exactly equal after an ordinary show.
    if (!isFullImgReTime) peers.clocks.tFullShow = peers.clocks.tFullImgShow;
  }
  if (isWaitAd) waitOverlays().showWait4ShowFull();
}

/// `typeShow` is the network of an ordinary interstitial, or the negated id of another source.
void InterstitialFlow::logShown(int typeShow) {
  logEvents({"ads_total_show_ok", "ads_full_show_ok", "show_ads_total", "show_ads_full"});
  // This is an adsType or a source id with its sign removed. It must be set before onShown runs,
  // which compares it with admobPage.
  peers.shows.currTypeFullGiftShow = std::abs(typeShow);
  // A network type of 3 gives "ads_full_show_ok_3". A negated id is looked up in shownEvents, so a
  // new source with its own format needs an entry there.
  logEvents({typeShow < 0 ? shownEvents.at(-typeShow) : "ads_full_show_ok_" + std::to_string(typeShow)});
  AdCounters::logCountTotal();
}

} // namespace brixo
