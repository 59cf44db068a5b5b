/*
 * Fills interstitial sources one at a time until one reports an ad, and loads AdMob's native ad,
 * the lower-floor list and chained ads beside them. A load passes the rules, arms the cursor and
 * walks the lists of its level; a failed source starts the next from its result callback. The
 * cursor and the one stored callback belong to the latest load. The readiness checks ask the
 * adapters and move nothing.
 */
#include "sdk/ads/fullscreen/InterstitialLoader.h"

#include <algorithm>

#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/waterfall/AdFormat.h"

namespace brixo {
namespace {

/// These first-open modes show a native ad or the lower-floor list, so the splash needs no waterfall.
bool splashSkipsWaterfall(int mode) { return mode % 20 == 0 || (mode % 20 >= 3 && mode % 20 <= 7); }

// Unlike the test above, this one does not repeat every 20 modes: 22 runs the waterfall as 2 does,
// yet may not chain.
bool splashMayChain(int mode) { return mode == 1 || mode == 2 || (mode >= 8 && mode <= 19); }

} // namespace

void InterstitialLoader::loadFull4ThisTurn(const std::string& placement, int level, const FullLoadOptions& options) {
  if (!peers.startup.isinitCall) return SdkUtil::logd("ads full load before the start");
  // Cleared before the rules are asked, so even a refused load drops the previous callback; a call
  // before the start leaves it in place.
  _cbFullLoad = nullptr;
  if (!peers.fullRules.allowsLoad(level, options)) return answer(options.cb, AD_State::AD_LOAD_FAIL);
  _cbFullLoad = options.cb;
  arm(level);
  if (options.typeImg & 1) loadAdmobNative(placement);
  AdsBase* lower = peers.adapters.find(adId::admobLow);
  if (lower && ((options.typeImg & 2) || options.isSplash)) lower->loadFull(placement, {});
  if (options.typeImg <= 0) loadSources(placement, level, options);
}

void InterstitialLoader::arm(int level) {
  if (peers.lists.configuredFull().isEmpty()) peers.lists.initListFull();
  const StepShow lists = peers.lists.fullFor(level);
  // The lists depend on the level, so a pointer left by a longer rotation may lie past the end of
  // this one. It has to be in range before the cursor takes it.
  rotation::wrap(peers.lists.idxFullShowCircle, lists.stepShowCircle.size());
  cursor_.arm(lists.stepShowCircle, lists.stepShowRe, peers.lists.idxFullShowCircle);
}

void InterstitialLoader::loadSources(const std::string& placement, int level, const FullLoadOptions& options) {
  const bool isFirstOpen = placement == AdsBase::PLFullSplash;
  const int mode = ads.isNewlogFirtOpen;
  if (!isFirstOpen || !splashSkipsWaterfall(mode)) {
    loadFullCircle(placement, level);
    peers.fullRw.checkLoadLogicFullRw(placement);
  }
  const bool loadsChained = level >= cf.full2LevelStart && peers.chainedRules.comesTogetherWith(true) &&
                            (!isFirstOpen || splashMayChain(mode));
  if (loadsChained) peers.chained.loadFull2(placement, level);
  const bool hasSpare = loadsChained || (options.isSplash && peers.adapters.find(adId::admobLow));
  // The native ad is the spare when neither a chained ad nor, on a splash, the lower floor is
  // there. First-open modes 4 and 24 load it in any case.
  if (!hasSpare || (isFirstOpen && (mode == 24 || mode == 4))) loadAdmobNative(placement);
}

void InterstitialLoader::loadFullCircle(const std::string& placement, int lv) {
  const StepShow lists = peers.lists.fullFor(lv);
  const auto id = cursor_.next(lists.stepShowCircle, lists.stepShowRe);
  if (!id) return answerOnce(_cbFullLoad, AD_State::AD_LOAD_FAIL);
  AdsBase* adapter = peers.adapters.getAdsFromId(*id);
  if (!adapter) return loadFullCircle(placement, lv);
  const AdCallBack onResult = guarded(&ads, [=, this](AD_State state) {
    // Every state but AD_LOAD_OK moves on to the next source. The cursor keeps the position
    // between these calls.
    state == AD_State::AD_LOAD_OK ? answerOnce(_cbFullLoad, state) : loadFullCircle(placement, lv);
  });
  AdFormat::ofInterstitialId(*id, cf.fullNtIsIc).load(*adapter, placement, onResult);
}

void InterstitialLoader::loadAdmobNative(const std::string& placement) {
  if (ads.adsAdmobMy) AdFormat::admobNative(cf.fullNtIsIc).load(*ads.adsAdmobMy, placement);
}

bool InterstitialLoader::isFull4Show(const std::string& placement, bool isAll) const {
  const auto ready = [&](int id) { return isReady(id, placement); };
  if (std::ranges::any_of(cf.fullStepShowCircle, ready)) return true;
  return (isAll || cf.fullStepShowCircle.empty()) && std::ranges::any_of(cf.fullStepShowRe, ready);
}

bool InterstitialLoader::hasFullLoaded(const std::string& placement, bool incluseImg) const {
  const auto counts = [&](int id) { return (incluseImg || id != adId::admobLow) && isReady(id, placement); };
  return std::ranges::any_of(rotation::attemptList(peers.lists.configuredFull(), 0), counts);
}

bool InterstitialLoader::isReady(int id, const std::string& placement) const {
  AdsBase* adapter = peers.adapters.getAdsFromId(id);
  // Rewarded sources that stand in for an interstitial are asked through the plain interstitial
  // format; other ids are asked through the one they load with.
  const AdFormat& format =
      RewardedAsInterstitial::isSource(id) ? AdFormat::interstitial : AdFormat::ofInterstitialId(id, cf.fullNtIsIc);
  return adapter && format.isLoaded(*adapter, placement);
}

} // namespace brixo
