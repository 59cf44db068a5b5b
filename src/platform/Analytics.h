#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

#include "base/OrderedMap.h"

namespace brixo {

/// A value of an event's parameter, as the game gives it. It may be absent.
using EventValue = std::variant<std::monostate, double, float, int, int64_t, bool, std::string>;
using EventParams = OrderedMap<std::string, EventValue>;

/// A parameter in one of the three kinds that the analytics service takes.
struct AnalyticsParameter {
  std::string name;
  std::variant<double, int64_t, std::string> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// The outside analytics service. It takes events only after its dependencies were found available.
class AnalyticsService {
public:
  virtual ~AnalyticsService() = default;

  /// Answers later, on the main thread.
  virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The engine's own analytics, which is ready from the start.
class EngineAnalytics {
public:
  virtual ~EngineAnalytics() = default;

  virtual void customEvent(const std::string& name, const EventParams& parameters) = 0;
};

} // namespace brixo
