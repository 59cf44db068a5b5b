#pragma once

#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace brixo {

/// One event or user property that waits for the analytics service.
struct QueueLogFir {
  std::string eventName;
  /// A user property's value.
  std::string extral;
  EventParams memParams;
  bool isProperty = false;
};

/// The way to the analytics service. Until the service is ready everything waits here, in order. A failure of the
/// service is logged and never reaches the code that reported.
class AnalyticsQueue {
public:
  void logEvent(const std::string& eventName, const EventParams& eventParams);
  void setUserProperty(const std::string& name, const std::string& property);

  /// While it is ready, new entries go straight to the service, also past those that still wait.
  void setReady(bool ready) { statusInitFir = ready; }
  bool isReady() const { return statusInitFir; }
  /// Sends what waits.
  void drain();
  void clear() { listWaitLog.clear(); }

  /// Absent values are left out.
  static std::vector<AnalyticsParameter> DicParamsToParams(const EventParams& dicParams);

private:
  bool statusInitFir = false;
  std::vector<QueueLogFir> listWaitLog;
};

AnalyticsQueue& analyticsQueue();

} // namespace brixo
