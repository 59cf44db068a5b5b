/*
 * Passes events and user properties to the analytics service, or holds them until it is ready.
 * Both kinds share one waiting list, so that drain can send them in the order in which they came.
 * setReady only changes the flag and sends nothing, so the waiting entries need a call to drain as
 * well.
 */
#include "sdk/analytics/AnalyticsQueue.h"

#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "sdk/core/LoggedFailure.h"

namespace brixo {
namespace {

using ParameterValue = decltype(AnalyticsParameter::value);

struct Conversion {
  // std::visit needs a case for every alternative, though DicParamsToParams leaves absent values
  // out beforehand.
  ParameterValue operator()(std::monostate) const { return {}; }
  ParameterValue operator()(std::floating_point auto value) const { return double{value}; }
  ParameterValue operator()(std::signed_integral auto value) const { return int64_t{value}; }
  ParameterValue operator()(bool value) const { return text::boolean(value); }
  ParameterValue operator()(const std::string& value) const { return value; }
};

void sendEvent(const std::string& name, const EventParams& params) {
  // The parameters are converted inside the guarded call, so a failure there is logged too.
  logFailureOf([&] { service<AnalyticsService>().logEvent(name, AnalyticsQueue::DicParamsToParams(params)); });
}

void sendProperty(const std::string& name, const std::string& value) {
  logFailureOf([&] { service<AnalyticsService>().setUserProperty(name, value); });
}

} // namespace

AnalyticsQueue& analyticsQueue() {
  static AnalyticsQueue queue;
  return queue;
}

void AnalyticsQueue::logEvent(const std::string& eventName, const EventParams& eventParams) {
  if (statusInitFir) {
    sendEvent(eventName, eventParams);
    logLine("corvelkit: fir log event={}", eventName);
  } else {
    listWaitLog.push_back({.eventName = eventName, .memParams = eventParams});
    logLine("corvelkit: fir memlog={}", eventName);
  }
}

void AnalyticsQueue::setUserProperty(const std::string& name, const std::string& property) {
  if (statusInitFir) return sendProperty(name, property);
  listWaitLog.push_back({.eventName = name, .extral = property, .isProperty = true});
}

void AnalyticsQueue::drain() {
  // The list is emptied before the first send, so an entry is sent once, and one that is queued
  // meanwhile waits for the next drain. Readiness is not tested here.
  for (const QueueLogFir& entry : std::exchange(listWaitLog, {})) {
    if (entry.isProperty) {
      sendProperty(entry.eventName, entry.extral);
      logLine("corvelkit: fir set property wait name={} Property={}", entry.eventName, entry.extral);
    } else {
      sendEvent(entry.eventName, entry.memParams);
      logLine("{}{}", entry.memParams.empty() ? "corvelkit: fir log wait1 event=" : "corvelkit: fir log wait2 event=",
              entry.eventName);
    }
  }
}

std::vector<AnalyticsParameter> AnalyticsQueue::DicParamsToParams(const EventParams& dicParams) {
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [name, value] : dicParams) {
    if (!std::holds_alternative<std::monostate>(value)) parameters.push_back({name, std::visit(Conversion(), value)});
  }
  return parameters;
}

} // namespace brixo
