#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "base/JsonValue.h"
#include "base/OrderedMap.h"

namespace brixo {

/// One event record.
struct ObjectLog {
  using Values = OrderedMap<std::string, JsonValue>;

  Values log;
  bool sended = false, sendedServer = false;
};

/// Builds the event records that a sink would get, and the level events.
class EventRecords {
public:
  static constexpr size_t MaxCachedLogs = 1;

  /// For a game that has properties of its own to add.
  static inline std::function<ObjectLog::Values()> OnProvideProperties;

  /// The common properties follow the given ones, and do not replace them.
  static ObjectLog BuildObjectLog(const std::string& eventName, ObjectLog::Values properties = {},
                                  const std::optional<ObjectLog::Values>& parameters = {});
  /// JSON without what is absent, empty or at its default.
  static std::string ToDataBucket(const ObjectLog& record);
  /// Equal for records that differ only in their number and time.
  static std::string GetHash(ObjectLog record);
  static std::string GetMD5Hash(std::string_view text);
  bool IsDuplicate(const ObjectLog& record);

  void LogLevelPlay(int level, const std::string& play_type, int play_index, const std::string& mode);
  void LogLevelEnd(int level, float play_time, const std::string& play_type, int play_index, const std::string& mode,
                   const std::string& result);
  void LogLevelSecondChance(int level, const std::string& bonus_type, int bonus_amount) const;

protected:
  /// yyyyMMdd in UTC.
  static int dateNumber(int64_t unixMillis);

private:
  void logLevel(int level, const std::string& step) const;

  std::deque<std::string> hashQueue;
  std::string memPlayType, memPlayMode;
};

} // namespace brixo
