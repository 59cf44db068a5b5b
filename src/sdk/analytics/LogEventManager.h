#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "sdk/analytics/EventRecords.h"
#include "sdk/core/SharedInstance.h"
#include "sdk/core/StoredInt.h"

namespace brixo {

/// Where event records could be sent. This product registers none.
class ILogEvent {
public:
  virtual ~ILogEvent() = default;
  virtual bool EnableLog() const = 0;
  virtual void Initialized() = 0;
  virtual void AddLogCache(const ObjectLog& record) = 0;
  virtual void LogData() = 0;
};

/// Keeps what every event record would carry: the user, the session, the days and the A/B labels.
class LogEventManager : public Component, public SharedInstance<LogEventManager>, public EventRecords {
public:
  using Text = std::string_view;

  /// A longer time in the background ends the session.
  static constexpr int64_t SectionTime = 1'800'000;
  static constexpr StoredInt SessionNumber{.key = "log_session_number", .isCount = true};
  /// 0 on the first day.
  static constexpr StoredInt ActiveDay{"active_day", -1};
  static constexpr StoredInt IsAllowTracking{"user_allow_track_ads"};

  static inline std::string SessionID;
  /// The preference keys whose values label the player's A/B tests.
  static inline std::optional<std::vector<std::string>> ABTestKeys;

  std::vector<std::unique_ptr<ILogEvent>> logEvents;
  /// This run is the first.
  bool isFirstOpen = false;

  static std::string User_ID();
  static int64_t FirstTimeJoinGame();
  /// As yyyyMMdd.
  static int InstallDay();
  static int RetentionDay();
  static int NextLogSequenceID();
  static std::string GetConnectionType();

  /// Takes a JSON list of keys.
  static void SetABTestKey(const std::string& value);
  static std::string GetLogABTest();

  static bool IsNewDay(int64_t timeLogin);
  static void CheckNewDay();
  static void ResetSession();

  void LogEvent(const ObjectLog& record);
  /// Lets the sinks send, if the network answers.
  void LogData();
  static void CheckInternetConnection(std::function<void(bool)> result);

  // Hooks that this product leaves empty.
  static void LogAdsShow(Text, Text, Text, Text, bool, Text, float) {}
  static void LogAdsRevenue(Text, Text, Text, Text, double) {}
  static void LogAdLoad(Text, Text, Text, Text, bool, float) {}
  static void LogAdClick(Text, Text, Text, Text) {}
  static void LogEvent(Text, const ObjectLog::Values&) {}
  static void FirstOpen() {}
  static void SessionStart() {}

private:
  void onCreate() override;
  void onStart() override;
  void onPause(bool paused) override;
  void onFocus(bool focused) override;
  void watchForNewDay();
  static Routine checkEveryTenSeconds();

  Task checkDayRunTime;
  bool isReady = false;
  /// The start of the session, or the last time the app went to the background.
  int64_t sessionStartTime = 0;
};

} // namespace brixo
