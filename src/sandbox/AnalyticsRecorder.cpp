/*
 * Turns analytics calls into trace lines. Events of both services go through traceEvent, which has
 * ValueText write each parameter's value, while user properties are traced directly. The sandbox's
 * settings decide the dependency check's answer and whether the service's logging calls throw.
 */
#include "sandbox/AnalyticsRecorder.h"

#include <fmt/format.h>

#include "base/Enum.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

// Has an overload for each kind of parameter value; std::signed_integral does not match bool, so
// bool needs its own.
struct ValueText {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(std::floating_point auto value) const { return text::shortest(value); }
  std::string operator()(std::signed_integral auto value) const { return std::to_string(value); }
  std::string operator()(bool value) const { return text::boolean(value); }
  std::string operator()(const std::string& value) const { return value; }
};

void traceEvent(std::string_view kind, std::string line, const auto& parameters) {
  for (const auto& [name, value] : parameters) line += fmt::format(" {}={}", name, std::visit(ValueText(), value));
  trace(kind, line);
}

} // namespace

void AnalyticsRecorder::checkDependencies(std::function<void(DependencyStatus)> done) {
  const JsonValue settings = sandbox_.settings()["analytics"];
  // Text that names no status counts as UnavailableOther. The settings are read now, not when the
  // delay ends.
  const auto status = parseEnum<DependencyStatus>(settings["dependencies"].asText());
  sandbox_.later(settings["delay"].asDouble(), [=] { done(status.value_or(DependencyStatus::UnavailableOther)); });
}

void AnalyticsRecorder::logEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) {
  // Comes before the trace, so a failing call leaves no line.
  failIfAsked();
  traceEvent("event", name, parameters);
}

void AnalyticsRecorder::setUserProperty(const std::string& name, const std::string& value) {
  failIfAsked();
  trace("property", name + '=' + value);
}

void AnalyticsRecorder::customEvent(const std::string& name, const EventParams& parameters) {
  traceEvent("engine-event", name, parameters);
}

void AnalyticsRecorder::failIfAsked() const {
  if (sandbox_.settings()["analytics.failing"].asBool()) throw std::runtime_error("the analytics service failed");
}

} // namespace brixo
