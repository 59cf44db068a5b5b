#pragma once

#include "base/Vector.h"

namespace brixo {

/// A box, a circle or a point in the world.
struct Shape {
  Vec2 center;
  Vec2 halfSize;
  float radians = 0;
  float radius = 0; ///< Reaches this much further all round: a circle is a box of no size with a radius.

  static Shape box(Vec2 center, Vec2 size);
  static Shape circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
  static Shape point(Vec2 point) { return {.center = point}; }

  /// The upright rectangle around it.
  Rect bounds() const;
  /// Touching counts.
  bool overlaps(const Shape& other) const;
};

} // namespace brixo
