/*
 * Brings components into line with whether they are enabled and their node is shown, and calls the
 * hooks that follow from a change. State is written before each hook runs, so a hook that fails or
 * causes another settling does not get the same call twice.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace brixo {

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (created_) settleRunning();
}

Task Component::startRoutine(Routine routine) {
  if (!node_->isShownInScene()) return {};
  if (!routines_) routines_ = std::make_unique<Lifetime>();
  return scheduler().start(*routines_, std::move(routine));
}

Task Component::after(float seconds, std::function<void()> callback) {
  return scheduler().after(this, seconds, std::move(callback));
}

void Component::settle(const std::vector<Ref<Component>>& components) {
  for (const auto& component : components) {
    if (!component || component->created_ || !component->node_->isShownInScene()) continue;
    component->created_ = true;
    component->call(&Component::onCreate);
  }
  // Refs are checked again because a creation hook may have destroyed a component in the list.
  for (const auto& component : components) {
    if (component && component->created_) component->settleRunning();
  }
}

void Component::settleRunning() {
  const bool runs = enabled_ && node_->isShownInScene();
  if (runs == running_) return;
  running_ = runs;
  // The first start is left to the scene, which receives the component before its onEnable runs.
  if (runs && !started_) scene().starting_.emplace_back(this);
  call(runs ? &Component::onEnable : &Component::onDisable);
}

void Component::report(const std::exception& error) const {
  logError("{} on {}: {}", typeName(typeid(*this)), node_->path(), error.what());
}

} // namespace brixo
