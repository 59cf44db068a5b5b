/*
 * Starts and loads the second interstitial that accompanies a first ad. A show is asked for either
 * while the first ad is on the screen or after it has closed; both paths meet in showFull2, which
 * consults ChainedRules and then tries the sources in rotation until one starts. Loading walks the
 * same configured lists with a cursor of its own, one source at a time. The rotation pointer,
 * clocks and counters live in the shared peers, so a chained show also restarts the clocks of the
 * first interstitial.
 */
#include "sdk/ads/fullscreen/ChainedFlow.h"

#include <algorithm>

#include "engine/net/Http.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/PlacementName.h"
#include "sdk/ads/waterfall/AdFormat.h"

namespace brixo {
namespace {

using namespace adId;

// onShown looks up whichever id has started, so a source added to the chained formats needs an
// entry here too.
const OrderedMap<int, std::string> shownEvents = {
    {admobLow, "ads_full2_show_ok_10"},     {admobNative, "ads_full2_show_ok_nt"},
    {admobOpen, "ads_full2_show_ok_open"},  {maxMy, "ads_full2_show_ok_nt6"},
    {maxMyOpen, "ads_full2_show_ok_open6"}, {metaNative, "ads_full2_show_ok_nt1"},
    {metaNative2, "ads_full2_show_ok_nt1"},
};

} // namespace

void ChainedFlow::showTogether(const Request& request, int level, bool followsPage) {
  logEvents({"ads_full2_call", request->isFull ? "ads_full2_call_full" : "ads_full2_call_gift"});
  if (const char* event = peers.chainedRules.togetherRefusal(*request)) return logEvents({event});
  showFull2(request, {level, request->isWaitAd, followsPage ? 0 : 2, request->nameShowFullGift});
}

void ChainedFlow::showAfterClose(const Request& request) {
  const ChainedRules& rules = peers.chainedRules;
  if (!request->isAllowShow2 || !rules.comesAfter(request->isFull) || !rules.mayFollow(request->isFull)) return;
  // The first ad has left the screen, so no network name is passed and no source is held back for
  // sharing its network. After a rewarded ad the wait is forced on, whatever the request says.
  showFull2(request, {peers.full.levelCurr4Full, request->isWaitAd || !request->isFull});
}

bool ChainedFlow::showFull2(const Request& request, const Terms& terms) {
  ChainedRules& rules = peers.chainedRules;
  if (const char* event = rules.firstRefusal(*request)) return refuse(event, false);
  peers.full.levelCurr4Full = terms.level;
  const ChainedRules::Verdict verdict = rules.checkShowFull2(terms.level, 0, true);
  if (verdict == ChainedRules::WorthLoading) loadFull2(request->placement, terms.level);
  // The order matters: passesCount increments its counter, so it may run only for a request that
  // the other rules let through and that asks for the count.
  if (verdict != ChainedRules::MayShow || (request->ischecknumover && !rules.passesCount())) return false;
  rotation::wrap(peers.lists.idxFull2ShowCircle, cf.full2StepShowCircle.size());
  logEvents({"ads_full2_doShow"});
  if (showFull2Circle(request, terms)) return true;
  logEvents({"ads_full2_show_fail"});
  if (!http().isReachable()) logEvents({"ads_full2_show_fail_notCon"});
  loadFull2(request->placement, terms.level);
  return false;
}

bool ChainedFlow::showFull2Circle(const Request& request, const Terms& terms) {
  if (!ads.adsAdmobMy || cf.full2TypeShow <= 0) return false;
  const std::string placement = placementName::chained(request->placement);
  // Modes below 4 run while the first ad is visible. If that ad came from AdMob, admobLow is
  // passed over in the loop; the other AdMob ids are still tried.
  const bool isAdmobOnScreen = cf.full2TypeShow < 4 && ChainedRules::checkAdShowIsSame("admob", terms.netFG);
  ShowTerms show{terms.isWaitAd ? 1.f : 0.f,
                 terms.timeNtdl * 1000,
                 request->isHideBtClose,
                 true,
                 prefs().getInt("cf_time_close_ntfull2", 3),
                 request->isautoClosentfullwhenClick};
  const size_t rotationLength = cf.full2StepShowCircle.size();
  for (size_t attempt = 0; const int id : attemptList()) {
    // The pointer moves before the attempt, whether or not it succeeds. With a rotation of 3 and a
    // show at the second attempt it is advanced twice; attempts beyond the rotation leave it
    // alone.
    if (attempt++ < rotationLength) rotation::advance(peers.lists.idxFull2ShowCircle, rotationLength);
    if (terms.isWaitAd && isNativeFull(id) && isNativeFull(peers.shows.currTypeFullGiftShow)) show.timeDelay = 0.9f;
    AdsBase* adapter = peers.adapters.getAdsFromId(id);
    const AdFormat* format = AdFormat::ofChainedId(id, cf.fullNtIsIc);
    if (!adapter || !format || (id == admobLow && isAdmobOnScreen)) continue;
    if (!format->show(*adapter, placement, show, peers.shows.handlerFor(request, AdRole::Chained))) continue;
    onShown(request, id, terms.isWaitAd);
    return true;
  }
  return false;
}

/// The native sources get a second try at the end.
std::vector<int> ChainedFlow::attemptList() const {
  std::vector<int> ids = rotation::attemptList(peers.lists.chained(), peers.lists.idxFull2ShowCircle);
  for (const int native : {admobNative, maxMy}) {
    // Just a source that is already listed is repeated: {admobLow, maxMy} becomes {admobLow,
    // maxMy, maxMy}.
    if (std::ranges::count(ids, native) > 0) ids.push_back(native);
  }
  return ids;
}

void ChainedFlow::onShown(const Request& request, int id, bool isWaitAd) {
  peers.shows.begin(request, AdRole::Chained);
  peers.full.whenShowFullOk(isWaitAd, true, false);
  // whenShowFullOk has just set tFullImgShow to the present, so this copy must come after it;
  // taken earlier, it would hold the time of the previous show.
  peers.clocks.tFull2Show = peers.clocks.tFullImgShow;
  logEvents({"ads_full2_show_ok", "show_ads_full2", shownEvents.at(id)});
  peers.fullRules.deltaloverCountFull = peers.chainedRules.deltaloverCountFull2 = 0;
  AdsHelper::CBShowFullGift.raise(1);
}

void ChainedFlow::loadFull2(std::string_view placement, int level, const AdCallBack& cb) {
  if (peers.removal.blocks(AdKind::Interstitial)) return answer(cb, AD_State::AD_LOAD_FAIL);
  if (ChainedRules::isLowMemory()) return;
  // Verdicts up to NotStarted (0) refuse the load. WorthLoading (2) passes, so an ad can be
  // fetched while the interval since the last chained show is still running.
  if (level < cf.full2LevelStart || peers.chainedRules.checkShowFull2(level, 1, false) <= ChainedRules::NotStarted) {
    return answer(cb, AD_State::AD_LOAD_FAIL);
  }
  if (cf.full2StepShowCircle.empty()) peers.lists.initListFull2();
  rotation::wrap(peers.lists.idxFull2ShowCircle, cf.full2StepShowCircle.size());
  if (cf.full2StepShowCircle.empty()) return answer(cb, AD_State::AD_LOAD_FAIL);
  cursor_.arm(cf.full2StepShowCircle, cf.full2StepShowRe, peers.lists.idxFull2ShowCircle);
  loadFull2Circle(placementName::chained(placement), cb);
}

// Takes one source from the cursor and calls itself again when that source is unusable or fails,
// until one loads or the cursor is exhausted. The placement is already the chained name and must
// not be converted again.
void ChainedFlow::loadFull2Circle(const std::string& placement, const AdCallBack& cb) {
  const auto id = cursor_.next(cf.full2StepShowCircle, cf.full2StepShowRe);
  if (!id) return answer(cb, AD_State::AD_LOAD_FAIL);
  AdsBase* adapter = peers.adapters.getAdsFromId(*id);
  const AdFormat* format = AdFormat::ofChainedId(*id, cf.fullNtIsIc);
  if (!adapter || !format) return loadFull2Circle(placement, cb);
  const AdCallBack onResult = guarded(&ads, [=, this](AD_State state) {
    state == AD_State::AD_LOAD_OK ? answer(cb, state) : loadFull2Circle(placement, cb);
  });
  format->load(*adapter, placement, onResult);
}

std::string ChainedFlow::full2WillShow(std::string_view placement, int lv) const {
  if (peers.chainedRules.checkShowFull2(lv, 0, false) != ChainedRules::MayShow) return "";
  if (!ads.adsAdmobMy || cf.full2TypeShow <= 0) return "";
  const auto id = firstLoaded(placementName::chained(placement), peers.lists.idxFull2ShowCircle);
  if (id == admobLow || id == admobOpen) return "admob";
  // The adapter needs no null check, since firstLoaded returns an id only after finding its
  // adapter. An empty result equals none of the ids and ends as "".
  if (id == maxMyOpen) return peers.adapters.getAdsFromId(*id)->getFullNetName();
  return id == metaNative || id == metaNative2 ? "fb" : "";
}

bool ChainedFlow::isFull24Show(std::string_view placement) const {
  return firstLoaded(placementName::full(placement), 0).has_value();
}

std::optional<int> ChainedFlow::firstLoaded(const std::string& placement, int pointer) const {
  for (const int id : rotation::attemptList(peers.lists.chained(), pointer)) {
    AdsBase* adapter = peers.adapters.getAdsFromId(id);
    const AdFormat* format = AdFormat::ofChainedId(id, cf.fullNtIsIc);
    if (adapter && format && format->isLoaded(*adapter, placement)) return id;
  }
  return std::nullopt;
}

} // namespace brixo
