/*
 * Keeps a subscription's state in the preferences, under three keys that start with the package's
 * id. Loading reads the status, the count and one text with three dates, then ends a subscription
 * whose time is over. If the dates can't be read, the whole record starts anew. Expiry is judged
 * by the device's clock.
 */
#include "sdk/store/SubResultOb.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {

int64_t deviceSeconds() { return GameHelperAndroid::CurrentTimeMilisReal() / 1000; }

std::string dateText(int64_t unixSeconds) {
  const CivilTime t = SdkUtil::timeStamp2DateTime(unixSeconds);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Members are initialised in the order of their declaration, so `skuId` reads the package before
// `objInapp` takes it over. The clock is read once and all three dates are equal, which means that
// a new record is already past its expiry.
SubResultOb::SubResultOb(std::shared_ptr<const PkgObject> package)
    : skuId(package->id),
      dayDailyRcv(deviceSeconds()),
      purchaseDate(dayDailyRcv),
      purchaseExpire(dayDailyRcv),
      objInapp(std::move(package)) {}

bool SubResultOb::loadData() {
  statusSub = prefs().getInt(skuId + "_status");
  countRcv = prefs().getInt(skuId + "_countRcv");
  const std::string dates = prefs().getText(skuId + "_date");
  logLine("corvelkit: IAP HandleSub loadData {} s={}, c={}, d={}", skuId, statusSub, countRcv, dates);
  // The shortest text with three dates, "0,0,0", has 5 characters.
  const bool isLongEnough = text::length(dates) > 4;
  if (isLongEnough && readDates(dates)) {
    // This can write the preferences, so loading an expired record also saves it.
    checkExpire();
    return true;
  }
  *this = SubResultOb(objInapp);
  if (isLongEnough) {
    logLine("corvelkit: IAP HandleSub loadData 1 {} purchaseDate={} purchaseExpire={} dayDailyRcv={}", skuId,
            purchaseDate, purchaseExpire, dayDailyRcv);
  } else {
    logLine("corvelkit: IAP HandleSub loadData 2 {} purchaseDate={} purchaseExpire={} dayDailyRcv={}", skuId,
            purchaseDate, purchaseExpire, dayDailyRcv);
  }
  return false;
}

// Parses all three parts before assigning the first, so a text with a bad part leaves the fields
// as they were.
bool SubResultOb::readDates(const std::string& dates) {
  const auto parts = text::split(dates, ",");
  if (parts.size() != 3) return false;
  const auto bought = text::toLong(parts[0]), expires = text::toLong(parts[1]), rewarded = text::toLong(parts[2]);
  if (!bought || !expires || !rewarded) return false;
  purchaseDate = *bought;
  purchaseExpire = *expires;
  dayDailyRcv = *rewarded;
  logLine("corvelkit: IAP HandleSub loadData {} purchaseDate={}-{}", skuId, *bought, dateText(*bought));
  logLine("corvelkit: IAP HandleSub loadData {} purchaseExpire={}-{}", skuId, *expires, dateText(*expires));
  logLine("corvelkit: IAP HandleSub loadData {} dayDailyRcv={}-{}", skuId, *rewarded, dateText(*rewarded));
  return true;
}

void SubResultOb::saveData() const {
  // The order is the one `readDates` expects: bought, expires, last reward, as in
  // "1700000000,1702592000,1700000000".
  const std::string dates = fmt::format("{},{},{}", purchaseDate, purchaseExpire, dayDailyRcv);
  prefs().setText(skuId + "_date", dates);
  prefs().setInt(skuId + "_countRcv", countRcv);
  prefs().setInt(skuId + "_status", statusSub);
  logLine("corvelkit: IAP HandleSub saveData {} s={}, c={}, d={}", skuId, statusSub, countRcv, dates);
}

// The moment of expiry itself already counts as past. `countRcv` keeps its value when the status
// changes.
void SubResultOb::checkExpire() {
  if (!isPastExpiry()) return;
  statusSub = Ended;
  saveData();
}

} // namespace brixo
