/*
 * Keeps the user, session, day and A/B test state in preferences and statics, and passes event
 * records to the registered sinks. Creation restores the saved label keys and notes the first run.
 * The start initialises the sinks, opens a session and only then sets `isReady`, without which
 * `LogData` does nothing. Pausing flushes the sinks and stamps the time, and resuming compares
 * that stamp with the session limit. A ten-second routine watches for a change of day while the
 * app is in front.
 */
#include "sdk/analytics/LogEventManager.h"

#include <fmt/format.h>

#include "base/CivilTime.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/net/Http.h"
#include "platform/Settings.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {
namespace {

constexpr std::string_view firstStartKey = "log_first_time_join_game";
constexpr std::string_view lastDayKey = "log_last_day_login";
constexpr std::string_view abTestKeysKey = "cf_log_ab_test_key";

int64_t now() { return GameHelperAndroid::CurrentTimeMilisReal(); }

// A missing or unreadable time reads as 0, which the callers take to mean that nothing was stored
// yet.
int64_t storedTime(std::string_view key) { return text::toLong(prefs().getText(key)).value_or(0); }

} // namespace

REGISTER_COMPONENT(LogEventManager);

void LogEventManager::onCreate() {
  if (!claimInstance()) return;
  SetABTestKey(prefs().getText(abTestKeysKey));
  // This must be read before the next line stores the time, or no run would ever count as the
  // first.
  isFirstOpen = FirstTimeJoinGame() == 0;
  if (isFirstOpen) prefs().setText(firstStartKey, std::to_string(now()));
}

void LogEventManager::onStart() {
  if (!isInstance()) return;
  for (const auto& sink : logEvents) sink->Initialized();
  sessionStartTime = now();
  ResetSession();
  isReady = true;
  CheckNewDay();
  watchForNewDay();
}

void LogEventManager::onPause(bool paused) {
  if (paused) {
    LogData();
    // From here the field holds the moment of leaving, so that the resume can measure the time
    // spent in the background.
    sessionStartTime = now();
    checkDayRunTime.stop();
  } else if (sessionStartTime != 0) {
    CheckNewDay();
    // An absence of 31 minutes is 1,860,000 ms and opens a new session; one of exactly 30 minutes
    // keeps the old one.
    if (now() - sessionStartTime > SectionTime) {
      sessionStartTime = now();
      ResetSession();
    }
    watchForNewDay();
  }
}

void LogEventManager::onFocus(bool focused) {
  if (focused) return watchForNewDay();
  // Losing the focus flushes the sinks but leaves `sessionStartTime` alone, so it does not count
  // as time in the background.
  LogData();
  checkDayRunTime.stop();
}

void LogEventManager::watchForNewDay() {
  // Resume and focus can both come here for one return to the app; stopping the old routine first
  // keeps a single loop running.
  checkDayRunTime.stop();
  checkDayRunTime = startRoutine(checkEveryTenSeconds());
}

Routine LogEventManager::checkEveryTenSeconds() {
  while (true) {
    // The wait comes first, so a caller that needs the day checked at once calls `CheckNewDay`
    // itself.
    co_await waitSeconds(10);
    CheckNewDay();
  }
}

bool LogEventManager::IsNewDay(int64_t timeLogin) {
  // Compares calendar days, not spans of 24 hours: 23:59 and 00:01 are two days. A clock set back
  // gives a smaller day number and so no new day.
  return CivilTime::fromUnixMillis(now()).dayNumber() > CivilTime::fromUnixMillis(timeLogin).dayNumber();
}

void LogEventManager::CheckNewDay() {
  if (!IsNewDay(storedTime(lastDayKey))) return;
  prefs().setText(lastDayKey, std::to_string(now()));
  // Counts days of use, not days passed: playing on Monday and then on Thursday adds one. On the
  // first run the stored time is 0, so the count goes from -1 to 0.
  ++ActiveDay;
}

void LogEventManager::ResetSession() {
  SessionID = fmt::format("{}:{}", User_ID(), now());
  ++SessionNumber;
}

std::string LogEventManager::User_ID() {
  constexpr std::string_view key = "log_user_id";
  if (prefs().getText(key).empty()) prefs().setText(key, rng().uuid());
  return prefs().getText(key);
}

int64_t LogEventManager::FirstTimeJoinGame() { return storedTime(firstStartKey); }

int LogEventManager::InstallDay() { return dateNumber(FirstTimeJoinGame() != 0 ? FirstTimeJoinGame() : now()); }

int LogEventManager::RetentionDay() {
  // Counts full spans of 24 hours since the first start, unlike `IsNewDay`: 47 hours give 1.
  return FirstTimeJoinGame() == 0 ? 0 : saturate<int>(saturatingSubtract(now(), FirstTimeJoinGame()) / millisPerDay);
}

int LogEventManager::NextLogSequenceID() {
  constexpr StoredInt logSequenceID{.key = "logsequenceid", .fallback = 1, .isCount = true};
  const int id = logSequenceID;
  // Stores the number for the next call and returns the current one. After 2,147,483,645 the
  // sequence begins again at 1, well before an int could overflow.
  logSequenceID = id < 2'147'483'645 ? id + 1 : 1;
  return id;
}

std::string LogEventManager::GetConnectionType() {
  switch (http().reachability()) {
    case Reachability::NotReachable: return "offline";
    case Reachability::Carrier: return "mobile_data";
    case Reachability::LocalNetwork: return "wifi";
  }
  return "unknown";
}

void LogEventManager::SetABTestKey(const std::string& value) {
  if (value.empty()) return;
  try {
    std::vector<std::string> keys;
    for (const JsonValue& key : JsonValue::parse(value).elements()) keys.push_back(key.asText());
    // Reached only when the whole text was parsed, so a bad text never replaces the saved
    // preference; it just clears the keys in memory.
    ABTestKeys = std::move(keys);
    prefs().setText(abTestKeysKey, value);
  } catch (const JsonError&) {
    ABTestKeys.reset();
  }
}

std::string LogEventManager::GetLogABTest() {
  std::vector<std::string> labels;
  for (const std::string& key : ABTestKeys.value_or(std::vector<std::string>())) {
    // A label is a foreign text, which the game's own reads do not see.
    const auto stored = prefs().stored(key);
    const std::string* label = stored ? std::get_if<std::string>(&*stored) : nullptr;
    // Stored values of "default", "B" and "C" give "B,C"; with nothing left after this filter the
    // answer is "default".
    if (label && !label->empty() && *label != "default") labels.push_back(*label);
  }
  return labels.empty() ? "default" : text::join(labels, ",");
}

void LogEventManager::LogEvent(const ObjectLog& record) {
  // The sinks get the record before the network is probed, so it is handed over even when the
  // device is offline.
  for (const auto& sink : logEvents) sink->AddLogCache(record);
  LogData();
}

void LogEventManager::LogData() {
  if (!isReady) return;
  CheckInternetConnection(guarded(this, [this](bool isConnected) {
    if (!isConnected) return;
    for (const auto& sink : logEvents) sink->LogData();
  }));
}

void LogEventManager::CheckInternetConnection(std::function<void(bool)> result) {
  HttpRequest probe = HttpRequest::get(setting("servers.probe"));
  probe.timeout = 10;
  http().send(probe, [result = std::move(result)](const HttpResponse& response) { result(response.ok()); });
}

} // namespace brixo
