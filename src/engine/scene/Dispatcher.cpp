/*
 * Queues actions under a mutex and runs them in batches, each one guarded.
 */
#include "engine/scene/Dispatcher.h"

#include "base/Log.h"
#include "engine/time/Scheduler.h"

namespace brixo {

void Dispatcher::post(std::function<void()> action) {
  const std::scoped_lock lock(mutex_);
  posted_.push_back(std::move(action));
}

Task Dispatcher::startRoutine(Routine routine) { return scheduler().start(lifetime_, std::move(routine)); }

void Dispatcher::runPosted() {
  std::unique_lock lock(mutex_);
  // Taken out under the lock but run without it, so an action may itself `post`; what it posts
  // waits for the next call.
  const auto due = std::exchange(posted_, {});
  lock.unlock();
  for (const auto& action : due) runGuarded(action);
}

} // namespace brixo
