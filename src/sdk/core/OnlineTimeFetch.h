#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace brixo {

/// Fetches the online time into the session clock, for what must not trust the device's. Each user has one of its own,
/// with its own count of tries.
class OnlineTimeFetch {
public:
  /// One try. After a failure `retry` is called a minute of game time later, unless this was the fourth.
  void attempt(std::function<void()> onKnown, std::function<void()> retry);
  void resetTries() { tries_ = 0; }

private:
  Lifetime lifetime_;
  int tries_ = 0;
};

} // namespace brixo
