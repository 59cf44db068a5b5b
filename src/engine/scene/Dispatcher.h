#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "base/Service.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace brixo {

/// Brings work from any thread to the main one, and hosts routines that no node owns.
class Dispatcher {
public:
  /// Runs at the start of the next frame, in the order posted. Any thread may call.
  void post(std::function<void()> action);
  /// A routine that lasts as long as the app.
  Task startRoutine(Routine routine);

  void runPosted();

private:
  Provided<Dispatcher> provided_{*this};
  Lifetime lifetime_;
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

inline Dispatcher& dispatcher() { return service<Dispatcher>(); }

} // namespace brixo
