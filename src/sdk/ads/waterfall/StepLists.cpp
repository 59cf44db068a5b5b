/*
 * Works out which ad networks each format tries, and in what order. The init methods turn banner
 * ids into adapters, or cut the interstitial and gift lists down inside the configuration itself,
 * and then bring the format's rotation index back into range. fullFor, chained and gift hand out
 * lists for a show, so the init methods have to run before them. For interstitials today's
 * condition outranks the level's range, which outranks the configured lists.
 */
#include "sdk/ads/waterfall/StepLists.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "sdk/ads/AdNetworkId.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/waterfall/Rotation.h"

namespace brixo {
namespace {

void logIds(std::string line, const StepShow& lists) {
  for (const int id : rotation::attemptList(lists, 0)) line += fmt::format("{},", id);
  logLine(line);
}

std::vector<int> idsOf(const std::vector<Ref<AdsBase>>& adapters) {
  std::vector<int> ids;
  ids.reserve(adapters.size());
  for (const Ref<AdsBase>& adapter : adapters) ids.push_back(adapter->adsType);
  return ids;
}

} // namespace

void StepLists::initAll() {
  initListBN();
  initListNative();
  initListFull();
  initListFull2();
  initListGift();
}

void StepLists::initListBN() {
  const StepShow* today = todays(&DayActiveCondition::bnStep);
  listStepShowBNCircle = bannerAdapters(today ? today->stepShowCircle : cf.bnStepShowCircle);
  // An empty rotation is refilled first with the enabled mediators and then with the AdMob
  // adapter, if there is one; the fallback list may stay empty.
  if (listStepShowBNCircle.empty()) listStepShowBNCircle = bannerAdapters(mediatorIds());
  if (listStepShowBNCircle.empty() && ads.adsAdmob) listStepShowBNCircle = {ads.adsAdmob};
  listStepShowBNRe = bannerAdapters(today ? today->stepShowRe : cf.bnStepShowRe);
  // The list may have become shorter: index 3 over two adapters goes back to 0, while index 1
  // stays.
  rotation::wrap(idxBNShowCircle, listStepShowBNCircle.size());
  logIds("corvelkit: ads bn listbn=", {idsOf(listStepShowBNCircle), idsOf(listStepShowBNRe)});
  readOwnBanner();
  peers.rules.readStored();
}

void StepLists::initListNative() {
  listStepShowNative.clear();
  if (AdsBase* admob = peers.adapters.find(adId::admob)) listStepShowNative.emplace_back(admob);
}

void StepLists::initListFull() {
  using namespace adId;
  prune(cf.fullStepShowCircle, cf.fullStepShowRe,
        {admobNative, admobRwInter, admobRwRw, admobPage, metaNative, metaNative2});
  fillEmptyRotation(cf.fullStepShowCircle);
  rotation::wrap(idxFullShowCircle, cf.fullStepShowCircle.size());
  logIds("corvelkit: ads full helper listfull=", configuredFull());
}

void StepLists::initListFull2() {
  using namespace adId;
  prune(cf.full2StepShowCircle, cf.full2StepShowRe, {admobNative, admobOpen, metaNative, metaNative2, maxMyOpen});
  // Nothing refills this rotation, so it can end up empty, and its index is then 0.
  rotation::wrap(idxFull2ShowCircle, cf.full2StepShowCircle.size());
  logIds("corvelkit: ads full helper init ListFull323=", chained());
}

void StepLists::initListGift() {
  prune(cf.giftStepShowCircle, cf.giftStepShowRe, {adId::admobNative});
  fillEmptyRotation(cf.giftStepShowCircle);
  rotation::wrap(idxGiftShowCircle, cf.giftStepShowCircle.size());
  logIds("corvelkit: ads gift helper listgift=", {cf.giftStepShowCircle, cf.giftStepShowRe});
}

StepShow StepLists::fullFor(int level) {
  if (const StepShow* today = todays(&DayActiveCondition::fullStep)) return *today;
  const StepLevelShowfull* range = cf.GetStepLevelShowfull(level);
  if (!range) return configuredFull();
  if (range->startlevel != lvFullStepStart && range->endLevel != lvFullStepEnd) {
    idxFullShowCircle = 0;
    lvFullStepStart = range->startlevel;
    lvFullStepEnd = range->endLevel;
  }
  // A range without a rotation of its own gives way as a whole, so its fallbacks are dropped too.
  return range->fullStep.stepShowCircle.empty() ? configuredFull() : range->fullStep;
}

StepShow StepLists::gift() const {
  const StepShow* today = todays(&DayActiveCondition::giftStep);
  return today ? *today : StepShow{cf.giftStepShowCircle, cf.giftStepShowRe};
}

const StepShow* StepLists::todays(std::optional<StepShow> DayActiveCondition::*step) const {
  const DayActiveCondition* today = cf.getDayImpact();
  // A condition with an empty rotation counts as none, even if it has fallbacks. The pointer leads
  // into the condition itself, so callers copy what they need to keep.
  return today && today->*step && !(today->*step)->stepShowCircle.empty() ? &*(today->*step) : nullptr;
}

std::vector<Ref<AdsBase>> StepLists::bannerAdapters(const std::vector<int>& ids) const {
  // While no adapter at all is enabled, the flag is ignored, so that it alone cannot empty the
  // list. The native banner's adapter is taken whether it is enabled or not.
  const bool isAnyEnabled = std::ranges::any_of(peers.adapters.all(), &AdsBase::isEnable);
  std::vector<Ref<AdsBase>> adapters;
  for (const int id : ids) {
    const bool isNative = id == adId::admobNative;
    AdsBase* adapter = peers.adapters.find(isNative ? adId::admobLow : id);
    if (adapter && (isNative || adapter->isEnable || !isAnyEnabled)) adapters.emplace_back(adapter);
  }
  return adapters;
}

/// The networks that mediate among others themselves, and so can serve a format alone.
std::vector<int> StepLists::mediatorIds() const {
  std::vector<int> ids{adId::ironSource, adId::max};
  std::erase_if(ids, [this](int id) { return !peers.adapters.enabled(id); });
  return ids;
}

void StepLists::prune(std::vector<int>& circle, std::vector<int>& rest,
                      std::initializer_list<int> acceptedStepIds) const {
  // An id stays if it is registered or accepted by the caller, and also leads to an adapter. The
  // caller's own vectors shrink, so a dropped id returns only when they are filled anew.
  const auto cannotServe = [&](int id) {
    const bool isKnown = peers.adapters.isRegistered(id) || std::ranges::count(acceptedStepIds, id) > 0;
    return !isKnown || !peers.adapters.getAdsFromId(id);
  };
  std::erase_if(circle, cannotServe);
  std::erase_if(rest, cannotServe);
}

void StepLists::fillEmptyRotation(std::vector<int>& circle) const {
  if (circle.empty()) circle = mediatorIds();
  // AdMob goes in without a check, so the rotation is never empty afterwards.
  if (circle.empty()) circle = {adId::admob};
}

void StepLists::readOwnBanner() {
  const std::string stored = prefs().getText("key_my_banner");
  const auto pieces = text::split(stored, ";");
  // A text that is too short or has no second piece leaves the earlier banner in place: "a;b" has
  // only 3 characters and is ignored.
  if (stored.size() < 6 || pieces.size() < 2) return;
  imgBanner = pieces[0];
  actionBanner = pieces[1];
}

} // namespace brixo
