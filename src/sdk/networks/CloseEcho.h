#pragma once

#include <cstdlib>
#include <optional>

#include "sdk/core/SdkUtil.h"

namespace brixo {

/// Tells a close that a network repeats from a real one: an ad that has yet to appear cannot close.
class CloseEcho {
public:
  void noteClosed() { closedAt_ = SdkUtil::CurrentTimeMilis(); }
  void noteDisplayed() { closedAt_.reset(); }
  /// An ad closed a moment ago, and none has appeared since.
  bool isExpected() const { return closedAt_ && std::abs(SdkUtil::CurrentTimeMilis() - *closedAt_) < longestMillis; }

private:
  static constexpr int64_t longestMillis = 10000;

  std::optional<int64_t> closedAt_;
};

} // namespace brixo
