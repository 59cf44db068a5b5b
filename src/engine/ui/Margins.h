#pragma once

#include "base/Vector.h"

namespace brixo {

class ContentReader;

/// A distance from each edge. In content: one number, [across, up] or [left, top, right, bottom].
struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  static Margins fromContent(const ContentReader& reader);
  static constexpr Margins all(float distance) { return {distance, distance, distance, distance}; }

  Vec2 total() const { return {left + right, top + bottom}; }
  Rect inside(const Rect& area) const {
    return {area.x + left, area.y + bottom, area.width - left - right, area.height - top - bottom};
  }
};

} // namespace brixo
