/*
 * Pays out consumable packs that run for several days. open() starts a pack with its purchase and
 * raises day 1. checkTime4FakeSub() obtains the online time if it is not known yet, after which
 * countDay() ends, skips or pays each running pack. Progress is kept in the pack and in the
 * preferences.
 */
#include "sdk/store/DailyPacks.h"

#include "base/Log.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/SessionClock.h"
#include "sdk/store/StoreEvents.h"
#include "sdk/store/SubResultOb.h"

namespace brixo {
namespace {

/// As it is stored. The last day of a leap year shares its number with the day after it.
int dayNumber(int64_t unixSeconds) {
  const CivilTime date = SdkUtil::timeStamp2DateTime(unixSeconds);
  return date.dayOfYear() + 365 * date.year;
}

bool isRunningPack(const PkgObject& package) {
  return package.typeInapp == ProductType::Consumable && package.periodSub > 0 && package.dayPurchased > 0;
}

} // namespace

void DailyPacks::open(PkgObject& pack, int64_t purchaseDate) {
  pack.countRcvDaily = 1;
  pack.dayPurchased = dayNumber(purchaseDate);
  prefs().setInt(pack.dayCountKey(), 1);
  prefs().setInt(pack.purchaseDayKey(), pack.dayPurchased);
  // Marks the first day as paid, so a check later that day pays nothing.
  prefs().setInt(pack.lastDayKey(), pack.dayPurchased);
  logLine("corvelkit: IAP getRewardInapp day buy={} daycount={}", pack.dayPurchased, pack.countRcvDaily);
  StoreEvents::FakeSubDailyCallback.raise(pack.id, 1);
}

void DailyPacks::checkTime4FakeSub() {
  // Only a call from outside resets the tries; the retry goes to check() directly, or it would
  // start the count anew each time.
  onlineTime_.resetTries();
  check();
}

void DailyPacks::check() {
  logLine("corvelkit: IAP checkTime4FakeSub");
  const auto& packages = catalogue_.listCurr().listWithId;
  if (std::ranges::none_of(packages, [](const auto& entry) { return isRunningPack(*entry.second); })) return;
  if (sessionClock().timeOnline > 0) return checkFakeSub();
  onlineTime_.attempt([this] { checkFakeSub(); }, [this] { check(); });
}

void DailyPacks::checkFakeSub() const {
  const int64_t now = sessionClock().timeOnline * int64_t{60};
  logLine("corvelkit: IAP checkFakeSub curr day={}:{}", dayNumber(now), dateText(now));
  for (const auto& [id, package] : catalogue_.listCurr().listWithId) {
    if (isRunningPack(*package)) countDay(*package, dayNumber(now));
  }
}

void DailyPacks::countDay(PkgObject& pack, int today) {
  // A pack of 7 days bought on day 100 can pay up to day 106; on day 107 the difference is 7 and
  // it ends.
  const int daysSince = today - pack.dayPurchased;
  const int lastDay = prefs().getInt(pack.lastDayKey());
  if (daysSince >= pack.periodSub) {
    logLine("corvelkit: IAP checkFakeSub pack:{} daybuy={} out of date", pack.id, pack.dayPurchased);
    pack.dayPurchased = 0;
    prefs().setInt(pack.purchaseDayKey(), 0);
  } else if (lastDay >= today) {
    logLine("corvelkit: IAP checkFakeSub pack:{} daybuy={} dayrcv={} has rcv", pack.id, pack.dayPurchased, lastDay);
  } else {
    logLine("corvelkit: IAP checkFakeSub pack:{} daybuy={} rcv day={}", pack.id, pack.dayPurchased, daysSince);
    pack.dayRcvFakeSub = today;
    prefs().setInt(pack.dayCountKey(), ++pack.countRcvDaily);
    prefs().setInt(pack.lastDayKey(), today);
    // Raised after the day is stored, so a handler that checks again finds it paid. The number is
    // the day of the period, not the count of payouts: bought on day 100 and missed on 101, the
    // pack raises 3 on day 102 while countRcvDaily is 2.
    StoreEvents::FakeSubDailyCallback.raise(pack.id, daysSince + 1);
  }
}

} // namespace brixo
