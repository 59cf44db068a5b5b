/*
 * Stores a remote update record in preferences and shows the update prompt when its conditions are
 * met. `parserUpdateGame` writes the record and then runs `checkUpdate`, which reads it back and
 * can therefore also run on its own from what an earlier run stored. Showing an optional offer
 * changes the stored state, so that it does not return at once.
 */
#include "sdk/shell/UpdateCheck.h"

#include "base/Records.h"
#include "base/Text.h"
#include "engine/time/WallClock.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/JsonDecoder.h"
#include "sdk/core/StoredInt.h"
#include "sdk/shell/SDKManager.h"

namespace brixo {
namespace {

// 1800 minutes are 30 hours.
constexpr int minutesBetweenOffers = 1800;

constexpr StoredInt storedVersion{"update_ver", AppConfig::verapp};
constexpr StoredInt storedStatus{"update_status"};
constexpr StoredInt daysOfGrace{"update_day_cf"};
constexpr StoredInt shownForVersion{"update_ver_show"};
constexpr StoredInt installDay{"update_day_install", -1};
constexpr StoredInt shownAtMinute{"update_memtime_show"};

struct UpdateRecord {
  static constexpr auto fields() { return Fields{FIELD(day), FIELD(gameid), FIELD(link), FIELD(title), FIELD(des)}; }

  int day = 0;
  std::string gameid = AppConfig::appid;
  std::string link, title, des;
};

UpdateOffer storedOffer() {
  return {.verup = storedVersion,
          .status = storedStatus,
          .gameid = prefs().getText("update_gameid", AppConfig::appid),
          .link = prefs().getText("update_link"),
          .title = prefs().getText("update_title"),
          .des = prefs().getText("update_des")};
}

int daysSinceInstall() {
  const CivilTime date = wallClock().local();
  const int today = date.dayOfYear() + 365 * date.year;
  // A negative install day means none is stored yet. The first call stores today and so returns 0.
  if (installDay < 0) installDay = today;
  return today - installDay;
}

int64_t nowInMinutes() { return GameHelperAndroid::CurrentTimeMilisReal() / 60'000; }

bool isDue(const UpdateOffer& offer) {
  // Status 0 is never due, and a forced offer is due at every check.
  if (offer.status != UpdateOffer::optional) return offer.status != 0;
  // An optional offer is due if none was shown under this app version, or if the last one was
  // shown more than `minutesBetweenOffers` ago.
  return shownForVersion < AppConfig::verapp || nowInMinutes() - shownAtMinute > minutesBetweenOffers;
}

bool leadsSomewhere(const UpdateOffer& offer) {
  // The offer needs an app id of at least 4 characters or a link of at least 11.
  return text::length(offer.gameid) > 3 || text::length(offer.link) > 10;
}

} // namespace

void UpdateCheck::parserUpdateGame(std::string_view record) {
  if (record.empty()) return;
  const JsonValue json = JsonDecoder::DecodeText(record);
  const int status = json["status"].asInt(), version = json["version"].asInt();
  // Everything is read before the first store, so a record that throws here leaves the previous
  // one whole.
  const auto details = readRecord<UpdateRecord>(json);
  storedVersion = version;
  storedStatus = status;
  daysOfGrace = details.day;
  prefs().setText("update_gameid", details.gameid);
  prefs().setText("update_link", details.link);
  prefs().setText("update_title", details.title);
  prefs().setText("update_des", details.des);
  checkUpdate();
}

void UpdateCheck::checkUpdate() {
  const UpdateOffer offer = storedOffer();
  // Counted before the tests, so the install day is recorded even when there is no offer to show.
  const int days = daysSinceInstall();
  if (offer.verup < AppConfig::verapp || days < daysOfGrace || !isDue(offer) || !leadsSomewhere(offer)) return;
  SDKManager::Instance().showUpdate(offer);
  if (offer.status != UpdateOffer::optional) return;
  // Clearing the status silences the optional offer until a new record sets it again. Only then
  // does the time since the last showing matter.
  storedStatus = 0;
  shownForVersion = AppConfig::verapp;
  shownAtMinute = saturate<int>(nowInMinutes());
}

} // namespace brixo
