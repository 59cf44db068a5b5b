#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Routine.h"

namespace brixo {

/// A behaviour on a node. The scene calls its hooks; an exception in one is logged and ends that call only.
class Component : public Object {
public:
  static constexpr auto fields() { return Fields{}; }

  /// Set from `onCreate` on, not in the constructor.
  Node& node() const { return *node_; }

  /// A disabled component gets no enable, first-frame or per-frame calls; its routines go on.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  /// Enabled, on a node that is shown in the scene.
  bool isRunning() const { return running_; }

  /// Runs it up to its first wait. It ends when the node is hidden or destroyed; on a hidden node it never begins.
  Task startRoutine(Routine routine);
  void stopRoutines() { routines_.reset(); }
  /// Calls back after so much game time, also while the node is hidden, unless it is destroyed first.
  Task after(float seconds, std::function<void()> callback);

  /// Throws when the fields that a content file gave it do not fit one another. The loader calls it.
  virtual void checkFields() const {}

protected:
  /// Once, when its node is first shown. Everything shown with it is created before any of it is enabled.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Once, before its first update.
  virtual void onStart() {}
  virtual void onDisable() {}
  /// Only if it was created. Refs to it and to what goes with it still hold.
  virtual void onDestroy() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onFocus(bool /*focused*/) {}
  virtual void onLowMemory() {}
  virtual void onQuit() {}
  /// A message to its node's name from outside the app. Answers whether it knows the method.
  virtual bool onMessage(std::string_view /*method*/, const std::optional<std::string>& /*text*/) { return false; }

private:
  friend class Node;
  friend class Scene;

  // A component that does not override these is asked once and never again.
  virtual void onUpdate() { wantsUpdate_ = false; }
  /// After animation, tweens and physics.
  virtual void onLateUpdate() { wantsLateUpdate_ = false; }

  /// Makes the creation, enable and disable calls that the components are owed.
  static void settle(const std::vector<Ref<Component>>& components);
  void settleRunning();
  void call(void (Component::*hook)()) {
    try {
      (this->*hook)();
    } catch (const std::exception& error) {
      report(error);
    }
  }
  void report(const std::exception& error) const;

  Node* node_ = nullptr;
  std::unique_ptr<Lifetime> routines_;
  bool enabled_ = true, created_ = false, running_ = false, started_ = false;
  bool wantsUpdate_ = true, wantsLateUpdate_ = true;
};

} // namespace brixo
