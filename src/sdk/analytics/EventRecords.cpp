/*
 * Turns a game event into a record of JSON values, writes such a record as text and recognises a
 * repeat by its hash. BuildObjectLog gathers the common properties, ToDataBucket drops the empty
 * ones, and GetHash works on that shortened text. The level methods stand apart from this: they
 * compose an event name and hand it to FIRhelper, using the mode and play type that the last
 * LogLevelPlay or LogLevelEnd left behind.
 */
#include "sdk/analytics/EventRecords.h"

#include <fmt/format.h>

#include "base/Digest.h"
#include "base/Records.h"
#include "engine/time/WallClock.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventManager.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/InstallOrigin.h"

namespace brixo {
namespace {

std::string describeDevice() {
  const DeviceInfo device = deviceInfo();
  return fmt::format("{},{},{},{},{},{}", device.model, device.name, device.memoryMb, device.processorType,
                     device.processorCount, device.processorMhz);
}

// The comparison is with the JSON text, so "-1.0" is dropped while a number written as "-1" stays.
// Zero is tested by value, which covers both 0 and 0.0.
bool isLeftOut(const JsonValue& value) {
  const std::string json = value.dump();
  return json == "null" || json == "\"\"" || json == "false" || json == "-1.0" ||
         (value.isNumber() && value.asDouble() == 0);
}

} // namespace

// Each part gets its own decimal places: year 2030, month 4, day 9 gives 20300000 + 400 + 9 =
// 20300409.
int EventRecords::dateNumber(int64_t unixMillis) {
  const CivilTime date = CivilTime::fromUnixMillis(unixMillis);
  return date.year * 10000 + date.month * 100 + date.day;
}

ObjectLog EventRecords::BuildObjectLog(const std::string& eventName, ObjectLog::Values properties,
                                       const std::optional<ObjectLog::Values>& parameters) {
  using Manager = LogEventManager;
  // Writing the value out and parsing it again lets one lambda take text, numbers, flags and whole
  // maps alike.
  const auto add = [&](const char* key, const auto& value) {
    properties.add(key, JsonValue::parse(writeRecord(value)));
  };
  // Read once, so that `_ts`, `timestamp` and `event_date` describe the same moment.
  const int64_t now = GameHelperAndroid::CurrentTimeMilisReal();
  const CivilTime local = wallClock().local();
  const InstallOrigin& origin = installOrigin();

  if (parameters) add("eventData", *parameters);
  add("eventName", eventName);
  // The check comes before the call so that a record which brings its own number does not use up
  // the next one.
  if (!properties.contains("sequenceId")) add("sequenceId", Manager::NextLogSequenceID());
  add("_ts", now);
  add("timestamp", now);
  add("user_id", Manager::User_ID());
  add("app_name", setting("app.productName"));
  add("app_version", setting("app.versionName"));
  add("language", deviceIdentity().languageCode);
  add("country", deviceIdentity().countryCode());
  add("device_info", describeDevice());
  add("event_date", dateNumber(now));
  add("session_number", Manager::SessionNumber.get());
  add("session_id", Manager::SessionID);
  add("install_day", Manager::InstallDay());
  add("retention_day", Manager::RetentionDay());
  add("active_day", Manager::ActiveDay.get());
  add("local_hour", local.hour);
  add("local_weekday", fmt::format("{} - {}", local.weekday() + 1, local.weekdayName()));
  add("allow_tracking", Manager::IsAllowTracking.get());
  add("connection_type", Manager::GetConnectionType());
  add("media_source", origin.mediaSource.value);
  add("campaign", origin.mediaCampain.value);
  add("af_adset", origin.afAdset.value);
  add("af_ad", origin.afAd.value);
  add("af_ad_id", origin.afAdId.value);
  add("ab_test", Manager::GetLogABTest());
  add("current_level", GameRes::LevelCommon());
  add("platform", std::string("Android"));
  return {std::move(properties)};
}

std::string EventRecords::ToDataBucket(const ObjectLog& record) {
  ObjectLog::Values kept;
  for (const auto& [key, value] : record.log) {
    if (!isLeftOut(value)) kept.set(key, value);
  }
  return writeRecord(kept);
}

// Takes the record by value, because the erasing must not reach the caller's copy.
std::string EventRecords::GetHash(ObjectLog record) {
  for (const char* key : {"sequenceId", "_ts", "balance_hearttime"}) record.log.erase(key);
  return GetMD5Hash(ToDataBucket(record));
}

std::string EventRecords::GetMD5Hash(std::string_view text) { return md5Hex(text); }

// Remembers the hashes of the last MaxCachedLogs new records. With a limit of 1, the sequence A,
// A, B, A answers false, true, false, false, as B has pushed A out.
bool EventRecords::IsDuplicate(const ObjectLog& record) {
  const std::string hash = GetHash(record);
  if (std::ranges::count(hashQueue, hash) > 0) return true;
  hashQueue.push_back(hash);
  if (hashQueue.size() > MaxCachedLogs) hashQueue.pop_front();
  return false;
}

void EventRecords::LogLevelPlay(int level, const std::string& play_type, int, const std::string& mode) {
  LogLevelEnd(level, 0, play_type, 0, mode, "play");
}

void EventRecords::LogLevelEnd(int level, float, const std::string& play_type, int, const std::string& mode,
                               const std::string& result) {
  // Both must be set before logLevel, which reads them for the name.
  memPlayMode = mode;
  memPlayType = play_type;
  logLevel(level, "_" + result);
}

void EventRecords::LogLevelSecondChance(int level, const std::string&, int) const { logLevel(level, "_play_sc"); }

// Level 7 with mode "io", play type "hard" and step "_win" sends "io_lv0007_win" and then
// "io_lv0007_win_hard". Without a mode the name starts at "lv", and without a play type there is
// only the first event.
void EventRecords::logLevel(int level, const std::string& step) const {
  const std::string name = fmt::format("{}{}lv{:04}{}", memPlayMode, memPlayMode.empty() ? "" : "_", level, step);
  FIRhelper::logAdEvent(name);
  if (!memPlayType.empty()) FIRhelper::logAdEvent(name + "_" + memPlayType);
}

} // namespace brixo
