#pragma once

#include <optional>
#include <vector>

#include "sdk/ads/waterfall/Rotation.h"

namespace brixo {

/// Walks a waterfall one answer at a time: the rotation once round, then the fallbacks. The lists are passed at each
/// step, because they may be rebuilt while a load is pending.
class LoadCursor {
public:
  /// What becomes of a walk whose place lies beyond a list that has shrunk.
  enum class Overrun { StartsOver, Ends };

  explicit LoadCursor(Overrun overrun) : overrun_(overrun) {}

  template <class Source>
  void arm(const std::vector<Source>& circle, const std::vector<Source>& rest, int start) {
    if (circle.empty()) return beginFallbacks(rest.size());
    isInRotation_ = true;
    index_ = start;
    left_ = circle.size();
  }

  /// None at the end. With a `pointer`, the rotation is walked by it, and so moves it on.
  template <class Source>
  std::optional<Source> next(const std::vector<Source>& circle, const std::vector<Source>& rest,
                             int* pointer = nullptr) {
    if (left_ == 0) return std::nullopt;
    const std::vector<Source>& list = isInRotation_ ? circle : rest;
    int& index = isInRotation_ && pointer ? *pointer : index_;
    const int place = overrun_ == Overrun::StartsOver ? rotation::wrapped(index, list.size()) : index;
    index = rotation::wrapped(place + 1, list.size());
    if (--left_ == 0 && isInRotation_) beginFallbacks(rest.size());
    return place < std::ssize(list) ? std::optional(list[place]) : std::nullopt;
  }

private:
  void beginFallbacks(size_t count) {
    isInRotation_ = false;
    index_ = 0;
    left_ = count;
  }

  Overrun overrun_;
  bool isInRotation_ = true;
  int index_ = 0;
  /// The attempts that remain in this stage.
  size_t left_ = 0;
};

} // namespace brixo
