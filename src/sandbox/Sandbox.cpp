#include "sandbox/Sandbox.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/Engine.h"
#include "engine/content/Register.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/FrameClock.h"
#include "engine/time/WallClock.h"

namespace brixo {

REGISTER_CONTENT("sandbox.json", "", [](std::string_view) { Settings("sandbox.json"); });

// The seed is turned over, or the sandbox would draw the very numbers that the game draws.
Sandbox::Sandbox(Engine& engine, SandboxOptions options)
    : options_(options), settings_("sandbox.json"), random_(~options.seed), state_(dataPath() / "sandbox") {
  applySettings();
  addStandIns(*this);
  frameBegan_ = engine.onFrameBegin.subscribe([this] { tick(); });
}

Sandbox::~Sandbox() {
  stop();
  deferred_.clear();
  while (!standIns_.empty()) standIns_.pop_back();
}

void Sandbox::set(std::string_view path, const JsonValue& value) {
  settings_.set(path, value);
  applySettings();
}

void Sandbox::setRemote(const std::string& key, const std::string& text) {
  // Quoting keeps the value a text: 5 is stored as "5", not as a number.
  settings_.setMember("remote", key, text.empty() ? std::nullopt : JsonValue::tryParse(jsonQuote(text)));
  applySettings();
}

bool Sandbox::isOnline() const { return settings_["network.online"].asBool(); }
void Sandbox::setOnline(bool online) { set("network.online", JsonValue::parse(online ? "true" : "false")); }

void Sandbox::applySettings() {
  const auto kind = settings_["network.carrier"].asBool() ? Reachability::Carrier : Reachability::LocalNetwork;
  http().setReachability(isOnline() ? kind : Reachability::NotReachable);
  onSettingsChanged.raise();
}

void Sandbox::later(double seconds, std::function<void()> action) {
  const auto& clock = frameClock();
  // The key is an absolute time: 0.5 seconds asked for at 10.0 are due at 10.5. A negative delay
  // counts as none. Equal keys keep their order of insertion in a multimap.
  deferred_.emplace(clock.unscaledTime() + std::max(0.0, seconds), Deferred{clock.frame(), std::move(action)});
}

void Sandbox::laterOnPluginThread(double seconds, std::function<void()> action) {
  later(seconds, [this, action = std::move(action)] {
    pluginThread_.post(action);
    // The main thread stands still here until the job is done, so in lockstep an action must not
    // wait for the main thread.
    if (options_.lockstep) pluginThread_.waitUntilIdle();
  });
}

void Sandbox::callBack(double seconds, JavaRef proxy, std::string method, JavaArguments arguments) {
  // A null proxy fails at once, in the caller, and not later on the plugin's thread.
  if (!proxy) throw JavaError("the callback object is null");
  laterOnPluginThread(seconds, [=] { proxy->invoke(method, arguments); });
}

void Sandbox::sendMessage(double seconds, std::string nodeName, std::string method, std::optional<std::string> text) {
  later(seconds, [=] {
    // The scene is asked when the message is due, not when it was ordered.
    if (!scene().sendMessage(nodeName, method, text)) logLine("Nobody receives the message {} to {}", method, nodeName);
  });
}

int64_t Sandbox::serverMillis() const {
  // A setting of 1.5 seconds gives 1500 milliseconds.
  const auto ahead = truncateToInt<int64_t>(settings_["web.clockAhead"].asDouble() * 1000);
  return saturatingAdd(wallClock().unixMillis(), ahead);
}

void Sandbox::tick() {
  // The due actions are taken out beforehand, so one that calls later can change deferred_ without
  // disturbing the walk through it.
  for (const auto& action : takeDueActions()) runGuarded(action);
}

std::vector<std::function<void()>> Sandbox::takeDueActions() {
  const auto& clock = frameClock();
  std::vector<std::function<void()>> due;
  for (auto entry = deferred_.begin(); entry != deferred_.end() && entry->first <= clock.unscaledTime();) {
    // Input is handled before the sandbox's turn, so an action may stem from this very frame.
    if (entry->second.frame == clock.frame()) {
      ++entry;
    } else {
      // The iterator moves on before extract takes its entry out of the map.
      due.push_back(std::move(deferred_.extract(entry++).mapped().action));
    }
  }
  return due;
}

} // namespace brixo
