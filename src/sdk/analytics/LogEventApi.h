#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/analytics/RetryFile.h"

namespace brixo::Myapi {

// The server knows these by their names.
enum class MyEventLog { login, logLevel, logInApp, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };
enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };
enum class AdsTypeLog { Interstitial, Reward };
enum class TypeDif { Easy, Normal, Hard };

struct ResourceLog {
  int lv = 0;
  std::string flowtype, itemtype;
  int itemid = 0;
  std::string currency;
  int amount = 0;
  /// The amounts before and after.
  int vaB = 0, vaA = 0;
  std::string des;
};

/// The client of our own event-log server. Nobody waits for a record; one that cannot be sent goes to the retry file,
/// which empties after the next success.
class LogEventApi {
public:
  static LogEventApi& Instance();

  void logLogin();
  /// `dua` is in seconds.
  void logLevel(int lv, const std::string& gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                const std::string& where);
  /// The token never leaves the device.
  void logInApp(const std::string& productId, const std::string& transactionId, const std::string& purchaseToken,
                const std::string& currencyCode, float price, const std::string& where);
  void logResource(const ResourceLog& change);
  void logSessionMode(int lv, const std::string& mode, int64_t startTime, int64_t endTime, int duration);
  void LogAds(AdsTypeLog typeLog, const std::string& where);
  void LogEvent(MyEventLog eventLog, const std::string& jsonData, bool isFoceLog = false);

  /// Sends the waiting records, one after the other, until one fails.
  void pushMemLog();
  /// For the quit, which cuts off the requests under way: their records count as failed, and go in the next run.
  void queueUnanswered();

private:
  LogEventApi();
  static std::string getbaseParam(MyEventLog eventLog);
  void onFirstSendEnded(int64_t ticket, bool accepted);

  /// The records on their first way, by ticket, which is the order of sending.
  std::map<int64_t, ObjectLog> unanswered_;
  int64_t lastTicket_ = 0;
  RetryFile waiting_;
  bool isResending_ = false;
};

} // namespace brixo::Myapi
