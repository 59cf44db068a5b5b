#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Service.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace brixo {

/// Runs routines and delayed calls. Those that are due in one frame go on in the order in which they were started.
class Scheduler {
public:
  /// Runs it up to its first wait. It ends with its owner.
  Task start(Owner owner, Routine routine);
  /// Calls back after so much game time, unless the owner is gone by then.
  Task after(Owner owner, float seconds, std::function<void()> callback);

  void resumeDue();
  void resumeAtEndOfFrame();
  void clear() { tasks_.clear(); }

private:
  void resumeWhere(bool (*isDue)(const TaskState&));

  Provided<Scheduler> provided_{*this};
  std::vector<std::shared_ptr<TaskState>> tasks_;
};

inline Scheduler& scheduler() { return service<Scheduler>(); }

} // namespace brixo
