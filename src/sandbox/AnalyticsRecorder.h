#pragma once

#include "base/Service.h"
#include "platform/Analytics.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The analytics service and the engine's analytics, which write what they get to the trace: as `event`, `property`
/// and `engine-event` lines.
class AnalyticsRecorder : public StandIn, public AnalyticsService, public EngineAnalytics {
public:
  explicit AnalyticsRecorder(Sandbox& sandbox) : sandbox_(sandbox) {}

  void checkDependencies(std::function<void(DependencyStatus)> done) override;
  void logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) override;
  void setUserProperty(const std::string& name, const std::string& value) override;
  void customEvent(const std::string& name, const EventParams& parameters) override;

private:
  void failIfAsked() const;

  Sandbox& sandbox_;
  Provided<AnalyticsService> service_{*this};
  Provided<EngineAnalytics> engineAnalytics_{*this};
};

} // namespace brixo
