#pragma once

#include "base/Vector.h"

namespace brixo {

/// Where the three axes and the origin of a space lie in the space around it.
struct Placement {
  /// What the way back needs of the axes alone: a space that takes many points back works it out once.
  struct Reverse {
    Vec3 acrossYZ, acrossZX, acrossXY;
    float volume = 0;
  };

  Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1}, origin;

  /// Scales, turns about z, x and y in that order (in degrees), then moves.
  static Placement of(Vec3 position, Vec3 rotation, Vec3 scale);

  Vec3 applyToDirection(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
  Vec3 apply(Vec3 point) const { return applyToDirection(point) + origin; }
  /// The way back from `apply`. Along an axis that is scaled to nothing it gives 0.
  Vec3 unapply(Vec3 point) const { return unapply(point, reverse()); }
  /// The same, with this placement's own `reverse`.
  Vec3 unapply(Vec3 point, const Reverse& reverse) const;
  Reverse reverse() const;

  /// `inner` first, then this.
  Placement operator*(const Placement& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), applyToDirection(inner.zAxis),
            apply(inner.origin)};
  }
};

} // namespace brixo
