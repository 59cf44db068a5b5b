/*
 * Counts how many reward days each subscription has paid and raises StoreEvents::SubCallback for
 * each new one. checkStartSub loads the stored records and has to run first, because it empties
 * both maps. known_ and listSubs point to the same record objects, so a change made through one
 * shows in the other. A purchase or a store report brings a record up to date, saves it and then
 * runs a reward pass. The passes move a record from Bought to Active and, once periodSub days are
 * paid, to Ended.
 */
#include "sdk/store/HandleSub.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/store/StoreEvents.h"

namespace brixo {
namespace {

constexpr int64_t secondsPerDay = 86400;
/// The bit of `removeads` that ends with its subscription.
constexpr int removalWhileSubscribed = 4;

// A package whose removeads is 0 leaves the present ad setting as it is.
void removeAdsOf(const PkgObject& package) {
  if (package.rcv.removeads > 0) AdsHelper::setRemoveAds(package.rcv.removeads);
}

constexpr std::string_view boughtDatesLine =
    "corvelkit: IAP HandleSub onBuySubSuccess dayDailyRcv={}, purchaseDate={}, reSub.purchaseExpire={}, periodSub={}";
// clang-format off
constexpr std::string_view reportedDatesLine =
    "corvelkit: IAP HandleSub ReceiveSubscriptionProduct dayDailyRcv={}, purchaseDate={}, reSub.purchaseExpire={}, periodSub={}";
// clang-format on

void logDates(fmt::format_string<const int64_t&, const int64_t&, const int64_t&, const int&> line,
              const SubResultOb& sub) {
  logLine(line, sub.dayDailyRcv, sub.purchaseDate, sub.purchaseExpire, sub.objInapp->periodSub);
}

// With periodSub 30 a count of 29 still has a day to give and 30 has none. The last reward must
// lie on an earlier day than now, so a second check on the same day pays nothing. A dayDailyRcv of
// 0 lies so far back that the record is due at once.
bool isDailyRewardDue(const SubResultOb& sub) {
  return sub.statusSub > SubResultOb::Ended && sub.countRcv >= 0 && sub.countRcv < sub.objInapp->periodSub &&
         SdkUtil::SubDay(deviceSeconds(), sub.dayDailyRcv) > 0;
}

} // namespace

REGISTER_COMPONENT(HandleSub);

void HandleSub::handleSub(const PkgObject& package, int dayRcv) {
  logLine("corvelkit: IAP handleSub skuid={} dayRcv={}", package.id, dayRcv);
  removeAdsOf(package);
  StoreEvents::SubCallback.raise(package.id, dayRcv);
}

// Records whose rewards have ended stay in known_, where recordForReport finds their history when
// the store reports them again. The status alone decides whether a record also enters listSubs.
void HandleSub::checkStartSub(const InappCountryOb& catalogue) {
  logLine("corvelkit: IAP HandleSub CheckHasSubscription");
  listSubs.clear();
  known_.clear();
  for (const auto& [id, package] : catalogue.listWithId) {
    if (!package->isSubscription()) continue;
    const auto sub = std::make_shared<SubResultOb>(package);
    if (sub->loadData()) known_.set(id, sub);
    if (sub->statusSub <= SubResultOb::Ended) continue;
    logLine("corvelkit: IAP HandleSub CheckHasSubscription add sub={}", id);
    listSubs.set(id, sub);
  }
}

// The first pass stamps dayDailyRcv with the present time, so the daily pass that follows does not
// pay a new subscription twice on its first day.
void HandleSub::checkHandSub() {
  handleFirstSub();
  handleDailySub();
}

void HandleSub::handleFirstSub() {
  for (const auto& [id, sub] : listSubs) {
    logLine("corvelkit: IAP HandleSub handleFirstSub:{} status={}, rcv={}", id, sub->statusSub, sub->countRcv);
    if (sub->statusSub != SubResultOb::Bought) continue;
    // Status, count and day are set before handleSub raises its event, so a pass started by a
    // listener finds this record already paid for today.
    sub->statusSub = SubResultOb::Active;
    if (sub->countRcv == 0) {
      logLine("corvelkit: IAP HandleSub handleFirstSub: RCV {}", id);
      sub->countRcv = 1;
      sub->dayDailyRcv = deviceSeconds();
      handleSub(*sub->objInapp, 1);
    }
    sub->saveData();
  }
}

void HandleSub::handleDailySub() {
  for (const auto& [id, sub] : listSubs) {
    logLine("corvelkit: IAP HandleSub handleDailySub:{} status={}, rcv={}", id, sub->statusSub, sub->countRcv);
    if (!isDailyRewardDue(*sub)) continue;
    sub->dayDailyRcv = deviceSeconds();
    logLine("corvelkit: IAP HandleSub handleDailySub: RCV {} dayDailyRcv={}", id, sub->dayDailyRcv);
    // With periodSub 7, the reward that lifts the count from 6 to 7 is the last one and ends the
    // record.
    if (++sub->countRcv >= sub->objInapp->periodSub) sub->statusSub = SubResultOb::Ended;
    sub->saveData();
    // The day passed on is counted from the purchase, not from countRcv: bought on the 1st and
    // next opened on the 4th, the player gets day 4 although the count is only 2.
    handleSub(*sub->objInapp, SdkUtil::SubDay(sub->dayDailyRcv, sub->purchaseDate) + 1);
  }
}

void HandleSub::onBuySubSuccess(const Package& package) {
  hasSub(package->id) ? logLine("corvelkit: IAP HandleSub onBuySubSuccess 1:{}", package->id)
                      : logLine("corvelkit: IAP HandleSub onBuySubSuccess 2:{}", package->id);
  // A subscription that is still running keeps its record, so a repeated grant does not restart
  // its reward days.
  if (!isExpired(package->id)) return;
  SubResultOb& sub = *listSubs.set(package->id, known_.set(package->id, std::make_shared<SubResultOb>(package)));
  sub.statusSub = SubResultOb::Bought;
  sub.dayDailyRcv = 0;
  // An estimate that holds until ReceiveSubscriptionProduct writes the store's own expiry over it.
  // A periodSub of 7 adds 604800 seconds.
  sub.purchaseExpire = sub.purchaseDate + package->periodSub * secondsPerDay;
  logDates(boughtDatesLine, sub);
  sub.saveData();
  checkHandSub();
}

HandleSub::Record HandleSub::recordForReport(const Package& package) {
  const Record* known = known_.find(package->id);
  // One that had expired when this device first heard of it has no history here.
  if (known && ((*known)->countRcv != SubResultOb::expired || (*known)->dayDailyRcv != 0)) {
    logLine("corvelkit: IAP ReceiveSubscriptionProduct11");
    return *known;
  }
  logLine("corvelkit: IAP ReceiveSubscriptionProduct12");
  // The fresh record replaces the one in known_. Its unhandled count is the mark that later sends
  // ReceiveSubscriptionProduct to adopt instead of carryOn.
  const Record sub = known_.set(package->id, std::make_shared<SubResultOb>(package));
  sub->dayDailyRcv = 0;
  sub->statusSub = SubResultOb::Bought;
  sub->countRcv = SubResultOb::unhandled;
  return sub;
}

void HandleSub::ReceiveSubscriptionProduct(const SubscriptionInfo& info, const Package& package) {
  logLine("corvelkit: IAP ReceiveSubscriptionProduct:{}", package->id);
  const Record sub = listSubs.set(package->id, recordForReport(package));
  sub->purchaseDate = info.purchaseDate;
  sub->purchaseExpire = info.expireDate;
  if (info.isExpired()) {
    logLine("corvelkit: IAP ReceiveSubscriptionProduct:{} isExpired", package->id);
    sub->statusSub = SubResultOb::Ended;
    sub->countRcv = SubResultOb::expired;
    sub->saveData();
    // The record leaves listSubs but stays in known_, where the expired count keeps
    // checkHasSubContainRemoveAds from honouring it.
    listSubs.erase(package->id);
    return;
  }
  logDates(reportedDatesLine, *sub);
  removeAdsOf(*package);
  sub->countRcv == SubResultOb::unhandled ? adopt(*sub) : carryOn(*sub);
}

/// The days that have passed on another device count as rewarded.
void HandleSub::adopt(SubResultOb& sub) {
  // Bought three days ago, the count becomes 3 and the status Active, so the first pass skips it
  // and the next daily pass gives day 4. Bought today, it stays 0 and handleFirstSub gives day 1.
  // A device clock behind the purchase date also gives 0.
  sub.countRcv = std::max(SdkUtil::SubDay(deviceSeconds(), sub.purchaseDate), 0);
  sub.statusSub = sub.countRcv == 0 ? SubResultOb::Bought : SubResultOb::Active;
  sub.dayDailyRcv = 0;
  sub.saveData();
  logLine("corvelkit: IAP ReceiveSubscriptionProduct:{} not handle reSub.ount={} dayDailyRcv={}-{}", sub.skuId,
          sub.countRcv, sub.dayDailyRcv, dateText(sub.dayDailyRcv));
  handleFirstSub();
}

void HandleSub::carryOn(SubResultOb& sub) {
  // A renewal shows as an expiry more than one period after the last reward. With periodSub 30, a
  // last reward on day 30 and an expiry on day 31 are 1 day apart; renewed to day 61 they are 31
  // apart, and the count starts again. A dayDailyRcv of 0 would look like a renewal too, so it is
  // ruled out below.
  const int daysAhead = SdkUtil::SubDay(sub.purchaseExpire, sub.dayDailyRcv);
  logLine("corvelkit: IAP ReceiveSubscriptionProduct:{} exist del day ex vs drcv = {}", sub.skuId, daysAhead);
  logLine("corvelkit: IAP ReceiveSubscriptionProduct purchaseExpire={}-{}", sub.purchaseExpire,
          dateText(sub.purchaseExpire));
  logLine("corvelkit: IAP ReceiveSubscriptionProduct dayDailyRcv={}-{}", sub.dayDailyRcv, dateText(sub.dayDailyRcv));
  if (sub.dayDailyRcv != 0 && daysAhead > sub.objInapp->periodSub) {
    logLine("corvelkit: IAP ReceiveSubscriptionProduct:{} renew", sub.skuId);
    sub.statusSub = SubResultOb::Active;
    sub.countRcv = 0;
  } else {
    logLine("corvelkit: IAP ReceiveSubscriptionProduct:{} normal daily", sub.skuId);
    // The old expiry may have ended a record that still has days to give.
    if (sub.statusSub == SubResultOb::Ended && sub.countRcv < sub.objInapp->periodSub)
      sub.statusSub = SubResultOb::Active;
  }
  sub.saveData();
  handleDailySub();
}

void HandleSub::checkHasSubContainRemoveAds() const {
  // This walks known_ and not listSubs, because a subscription whose reward days are used up still
  // keeps the ads away until it expires. One match is enough to leave the setting alone.
  for (const auto& [id, sub] : known_) {
    // The test is on the bit, so a removeads of 5 (4 + 1) counts and 3 (2 + 1) does not.
    const bool removesAds = (sub->objInapp->rcv.removeads & removalWhileSubscribed) != 0;
    if (removesAds && sub->countRcv != SubResultOb::expired && !sub->isPastExpiry()) return;
  }
  AdsHelper::resetAdsSub();
}

bool HandleSub::isExpired(std::string_view skuId) const {
  const Record* sub = listSubs.find(skuId);
  // A product without a record counts as expired. An ended record can still be in listSubs, so
  // being listed does not settle the question.
  return !sub || (*sub)->statusSub == SubResultOb::Ended || (*sub)->isPastExpiry();
}

} // namespace brixo
