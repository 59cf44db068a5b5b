#pragma once

#include <vector>

#include "sdk/ads/config/StepShow.h"

namespace brixo {

/// A pointer into a rotation list, which may have shrunk since the pointer was last moved.
namespace rotation {

inline int wrapped(int pointer, size_t length) {
  return pointer >= 0 && static_cast<size_t>(pointer) < length ? pointer : 0;
}
inline void wrap(int& pointer, size_t length) { pointer = wrapped(pointer, length); }
inline void advance(int& pointer, size_t length) { pointer = wrapped(pointer + 1, length); }

/// The sources that a show tries: the rotation once round from the pointer, then the fallbacks.
inline std::vector<int> attemptList(const StepShow& lists, int pointer) {
  const std::vector<int>& circle = lists.stepShowCircle;
  const auto first = circle.begin() + wrapped(pointer, circle.size());
  std::vector<int> attempts(first, circle.end());
  attempts.insert(attempts.end(), circle.begin(), first);
  attempts.insert(attempts.end(), lists.stepShowRe.begin(), lists.stepShowRe.end());
  return attempts;
}

} // namespace rotation

} // namespace brixo
