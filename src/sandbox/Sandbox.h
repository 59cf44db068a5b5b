#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Random.h"
#include "base/Service.h"
#include "platform/Settings.h"
#include "sandbox/PluginThread.h"
#include "sandbox/SandboxJava.h"
#include "sandbox/SandboxState.h"
#include "sandbox/SandboxWeb.h"
#include "sandbox/StandIn.h"

namespace brixo {

class Engine;

struct SandboxOptions {
  uint64_t seed = 1;
  /// Each frame waits for the plugin's thread, so that a run repeats. The game itself lets the thread run free.
  bool lockstep = true;
  /// Nothing leaves the machine: no request except to loopback, and no browser.
  bool sealed = true;
};

/// The world outside the app: the frame in which the stand-ins live. Use it on the main thread.
class Sandbox {
public:
  /// Reads content/sandbox.json and adds every stand-in.
  explicit Sandbox(Engine& engine, SandboxOptions options = {});
  ~Sandbox();

  /// Read a setting when it is needed, since it can change as the game runs.
  const Settings& settings() const { return settings_; }
  void set(std::string_view path, const JsonValue& value);
  /// Sets a value of the group "remote"; an empty text removes it.
  void setRemote(const std::string& key, const std::string& text);
  /// Offline, every stand-in that needs the network fails.
  bool isOnline() const;
  void setOnline(bool online);

  /// Runs the action on the main thread after so many seconds of unscaled time, and never in this frame. Actions that
  /// are due together run in the order they were given.
  void later(double seconds, std::function<void()> action);
  /// Like later, on the plugin's thread. The action must touch nothing of the sandbox or the scene.
  void laterOnPluginThread(double seconds, std::function<void()> action);
  /// Calls a method of a proxy later, on the plugin's thread.
  void callBack(double seconds, JavaRef proxy, std::string method, JavaArguments arguments = {});
  /// Sends a message to a node by name later.
  void sendMessage(double seconds, std::string nodeName, std::string method, std::optional<std::string> text = {});
  /// Ends the callbacks for good. Call it before the scene is torn down.
  void stop() { pluginThread_.stop(); }
  void setLockstep(bool lockstep) { options_.lockstep = lockstep; }

  /// The true Unix time as servers know it: the device's clock plus "web.clockAhead" seconds.
  int64_t serverMillis() const;
  /// The sandbox's own, so that its draws do not shift the game's.
  Random& random() { return random_; }
  const SandboxState& state() const { return state_; }
  SandboxJava& java() { return java_; }
  SandboxWeb& web() { return web_; }
  const SandboxOptions& options() const { return options_; }

  template <class T>
  T& add() {
    auto standIn = std::make_unique<T>(*this);
    return static_cast<T&>(*standIns_.emplace_back(std::move(standIn)));
  }
  template <class T>
  T& standIn() {
    for (const auto& standIn : standIns_) {
      if (auto* found = dynamic_cast<T*>(standIn.get())) return *found;
    }
    throw std::logic_error("the sandbox has no such stand-in");
  }

  Event<> onSettingsChanged;

private:
  struct Deferred {
    int64_t frame;
    std::function<void()> action;
  };

  void applySettings();
  void tick();
  std::vector<std::function<void()>> takeDueActions();

  SandboxOptions options_;
  Settings settings_;
  Random random_;
  SandboxState state_;
  SandboxJava java_{settings_};
  SandboxWeb web_{*this, options_.sealed};
  /// By the unscaled time at which they are due.
  std::multimap<double, Deferred> deferred_;
  std::vector<std::unique_ptr<StandIn>> standIns_;
  PluginThread pluginThread_;
  Subscription frameBegan_;
  Provided<JavaBridge> providedJava_{java_};
  Provided<Sandbox> provided_{*this};
};

} // namespace brixo
