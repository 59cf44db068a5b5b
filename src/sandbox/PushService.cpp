/*
 * Plays the push service from the settings under "push". Calls are traced and decided on the
 * calling thread, and their answers and events arrive through laterOnPluginThread.
 */
#include "sandbox/PushService.h"

#include <fmt/format.h>

#include "base/Trace.h"
#include "sandbox/Sandbox.h"

namespace brixo {
namespace {

void traceCall(std::string_view call, std::string_view argument) {
  trace("services", fmt::format("{}({})", call, jsonQuote(argument)));
}

} // namespace

void PushService::enableTokenRegistration() {
  // Whether there is a network is asked only now: offline, no token or message follows, even if
  // the connection returns later.
  if (!sandbox_.isOnline()) return;
  const JsonValue settings = sandbox_.settings()["push"];
  // The settings are captured by value, because an action on the plugin's thread must not touch
  // the sandbox.
  sandbox_.laterOnPluginThread(settings["delay"].asDouble(), [this, settings] {
    tokenReceived.raise(settings["token"].toText());
    for (const JsonValue& message : settings["messages"].elements()) messageReceived.raise(message.toText());
  });
}

void PushService::ask(std::string_view call, const std::string& topic, Done done) {
  traceCall(call, topic);
  std::optional<std::string> error;
  // The outcome is fixed at the call, and the delay only postpones its delivery. On success done
  // receives an empty optional.
  if (!sandbox_.isOnline() || sandbox_.settings()["push.failing"].asBool())
    error = "the push service cannot be reached";
  sandbox_.laterOnPluginThread(sandbox_.settings()["push.delay"].asDouble(), std::bind_front(std::move(done), error));
}

bool PushService::isGranted(const std::string& permission) {
  traceCall("hasPermission", permission);
  return sandbox_.settings()["push.permitted"].asBool();
}

void PushService::request(const std::string& permission) { traceCall("requestPermission", permission); }

} // namespace brixo
