/*
 * Sends game events as JSON to the log server and keeps what was not accepted for another try.
 * Each log method builds a body and passes it to LogEvent, which holds the record under a ticket
 * while the request runs. A refused or failed record goes to the waiting file, and an accepted one
 * is the cue for pushMemLog to resend the waiting records one after another. A record is thus held
 * in memory first and in the file only after its first send has ended.
 */
#include "sdk/analytics/LogEventApi.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "base/Enum.h"
#include "base/JsonValue.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"
#include "sdk/core/ApiManager.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/StoredInt.h"

namespace brixo::Myapi {
namespace {

// Records are sent only while this is 1, which is also the value when nothing is stored.
constexpr StoredInt sendsRecords{"mem_flag_log", 1};
constexpr StoredInt nextAdCount{.key = "gameResCountAds", .fallback = 1, .isCount = true};

/// One member of a record's body, as JSON.
struct Member {
  // The type of the argument decides the form: text is quoted and escaped, whole numbers stand
  // bare.
  Member(std::string_view key, std::string_view value) : json(jsonQuote(key) + ':' + jsonQuote(value)) {}
  Member(std::string_view key, std::integral auto value) : json(fmt::format("{}:{}", jsonQuote(key), value)) {}
  // JSON has no form for NaN or infinity, so these are written as 0.
  Member(std::string_view key, float value)
      : json(jsonQuote(key) + ':' + text::shortest(std::isfinite(value) ? value : 0.f)) {}

  std::string json;
};

// body({{"level", 3}, {"mode", "io"}}) gives {"level":3,"mode":"io"}, in the order given.
std::string body(std::initializer_list<Member> members) {
  std::vector<std::string> texts;
  for (const Member& member : members) texts.push_back(member.json);
  return '{' + text::join(texts, ",") + '}';
}

// Looks for the pair as plain text, without blanks. The character after it must not be a digit:
// "status":1} is accepted, "status":10 is not, and the search then goes on to a later pair.
bool saysAccepted(std::string_view reply) {
  constexpr std::string_view pair = R"("status":1)";
  for (size_t at = reply.find(pair); at != reply.npos; at = reply.find(pair, at + 1)) {
    const size_t next = at + pair.size();
    if (next == reply.size() || !std::isdigit(static_cast<unsigned char>(reply[next]))) return true;
  }
  return false;
}

void post(const std::string& url, const std::string& jsonData, std::function<void(bool accepted)> done) {
  // Here `done` runs before post() returns, so callers must have their state in order before they
  // call.
  if (!ApiManager::Exists()) return done(false);
  ApiManager::Instance().postRequest(
      url, jsonData, [done](bool success, const std::string& reply) { done(success && saysAccepted(reply)); });
}

/// The stored base, unless it is no web address: then every record would fail, and wait in the file for ever.
std::string logBase() {
  static bool isTold = false;
  // Read again for each record, so a changed address counts from the next one on.
  const std::string stored = prefs().getText("mem_url_log", AppConfig::urlLogEvent());
  if (Url::parse(stored)) return stored;
  // exchange() sets the flag as it tests it, which keeps this to one line per run.
  if (!std::exchange(isTold, true))
    logLine("corvelkit: mem_url_log is no http or https address; the built-in one is used");
  return AppConfig::urlLogEvent();
}

} // namespace

LogEventApi& LogEventApi::Instance() {
  static LogEventApi instance;
  return instance;
}

LogEventApi::LogEventApi() : waiting_(dataPath() / "log.dat", GameHelperAndroid::CurrentTimeMilisReal()) {}

void LogEventApi::logLogin() { LogEvent(MyEventLog::login, body({{"country", deviceIdentity().countryCode()}})); }

void LogEventApi::logLevel(int lv, const std::string& gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus,
                           int dua, const std::string& where) {
  // The duration is sent as text, "35", while the level is a bare number.
  LogEvent(MyEventLog::logLevel, body({{"level", lv},
                                       {"mode", gameMode},
                                       {"levelDifficulty", enumName(typeDif)},
                                       {"duration", std::to_string(dua)},
                                       {"passLevelStatus", enumName(passLevelStatus)},
                                       {"where", where}}));
}

void LogEventApi::logInApp(const std::string& productId, const std::string& transactionId, const std::string&,
                           const std::string& currencyCode, float price, const std::string& where) {
  LogEvent(MyEventLog::logInApp, body({{"level", GameRes::LevelCommon()},
                                       {"productId", productId},
                                       {"transactionId", transactionId},
                                       {"purchaseToken", "purchaseToken"},
                                       {"currencyCode", currencyCode},
                                       {"price", price},
                                       {"where", where}}));
}

void LogEventApi::logResource(const ResourceLog& change) {
  LogEvent(MyEventLog::logResource, body({{"level", change.lv},
                                          {"flowType", change.flowtype},
                                          {"itemType", change.itemtype},
                                          {"itemId", change.itemid},
                                          {"currency", change.currency},
                                          {"amount", change.amount},
                                          {"valueBefore", change.vaB},
                                          {"valueAfter", change.vaA},
                                          {"dictionaryDetail", change.des}}));
}

void LogEventApi::logSessionMode(int lv, const std::string& mode, int64_t startTime, int64_t endTime, int duration) {
  LogEvent(
      MyEventLog::logSessionMode,
      body({{"level", lv}, {"mode", mode}, {"startTime", startTime}, {"endTime", endTime}, {"duration", duration}}));
}

void LogEventApi::LogAds(AdsTypeLog typeLog, const std::string& where) {
  LogEvent(MyEventLog::logAd, body({{"level", GameRes::LevelCommon()},
                                    {"typeAd", enumName(typeLog)},
                                    {"where", where},
                                    {"count", nextAdCount.get()}}));
  // Raised after the body has been built, so from a fresh start the first ad carries 1 and the
  // second 2. It also rises when LogEvent drops the record because sending is switched off.
  ++nextAdCount;
}

// `jsonData` must already be complete JSON, as it is posted unchanged. With sending switched off
// the record is dropped, not kept for later.
void LogEventApi::LogEvent(MyEventLog eventLog, const std::string& jsonData, bool) {
  // The address is fixed here and stored with the record, so a resend still carries the creation
  // time of the event.
  const std::string url = getbaseParam(eventLog);
  if (sendsRecords != 1) return;
  const int64_t ticket = ++lastTicket_;
  // Must come before post(), which can answer at once; onFirstSendEnded would otherwise find no
  // record under the ticket.
  unanswered_[ticket] = {.url = url, .jsonData = jsonData};
  post(url, jsonData, [this, ticket](bool accepted) { onFirstSendEnded(ticket, accepted); });
}

// Taking the record out makes the first answer the only one that counts. An answer that comes
// after queueUnanswered has moved the record to the file finds nothing and is ignored.
void LogEventApi::onFirstSendEnded(int64_t ticket, bool accepted) {
  auto sent = unanswered_.extract(ticket);
  if (!sent) return;
  if (accepted) return pushMemLog();
  // The id is the time in milliseconds at which the record is put aside, not that of the event.
  sent.mapped().logId = GameHelperAndroid::CurrentTimeMilisReal();
  waiting_.saveLog(std::move(sent.mapped()));
}

void LogEventApi::queueUnanswered() {
  while (!unanswered_.empty()) onFirstSendEnded(unanswered_.begin()->first, false);
}

void LogEventApi::pushMemLog() {
  // Allows one resend at a time. Several records may be accepted in quick succession, and each
  // calls this method; without the flag the same head would be posted twice.
  if (isResending_ || waiting_.isEmpty()) return;
  isResending_ = true;
  // New records join at the back, so the head is still this one when the answer comes.
  const ObjectLog& head = waiting_.tryHead();
  post(head.url, head.jsonData, [this](bool accepted) {
    // Cleared first, or the call of pushMemLog below would return at once. With three waiting
    // records and the answers yes, yes, no, two are removed and the third stays at the head until
    // another record is accepted.
    isResending_ = false;
    if (!accepted) return;
    // The head must go before the next round, which would otherwise send it again.
    waiting_.removeLogwhenLogOkOrOvertime();
    pushMemLog();
  });
}

// An advertising id of two characters or fewer counts as missing, and the device id takes its
// place. The ids and the country are percent-encoded because they stand in a query. The time is
// cut to whole seconds: 5999 milliseconds give 5.
std::string LogEventApi::getbaseParam(MyEventLog eventLog) {
  const DeviceIdentity& device = deviceIdentity();
  const std::string adsId = device.AdsIdentify();
  return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}", logBase(),
                     enumName(eventLog), AppConfig::gameID(),
                     text::percentEncode(text::length(adsId) > 2 ? adsId : device.deviceid), AppConfig::verapp,
                     AppConfig::platformName, text::percentEncode(device.countryCode()),
                     GameHelperAndroid::CurrentTimeMilisReal() / 1000);
}

} // namespace brixo::Myapi
