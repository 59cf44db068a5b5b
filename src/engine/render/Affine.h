#pragma once

#include <algorithm>
#include <cmath>

#include "base/Vector.h"
#include "engine/scene/Placement.h"

namespace brixo {

/// A placement in the plane: where the two axes and the origin of a space lie in the space around it.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine moved(Vec2 offset) { return {.origin = offset}; }
  static Affine scaled(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }
  static Affine scaled(float scale) { return scaled(Vec2{scale, scale}); }

  /// A node's placement seen along z: a turn about x or y foreshortens, and half a turn mirrors.
  static Affine flattened(const Placement& space) { return {space.xAxis.xy(), space.yAxis.xy(), space.origin.xy()}; }

  /// Scales, turns counter-clockwise, then moves.
  static Affine placed(Vec2 position, float degrees, Vec2 scale = {1, 1}) {
    const float radians = toRadians(degrees);
    const float cosine = degrees == 0 ? 1 : std::cos(radians);
    const float sine = degrees == 0 ? 0 : std::sin(radians);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
  }

  Vec2 applyToDirection(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }

  /// The upright rectangle around the placed one.
  Rect apply(const Rect& area) const {
    const Vec2 corner = apply(Vec2{area.x, area.y});
    const Vec2 across = xAxis * area.width;
    const Vec2 up = yAxis * area.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
  }

  /// `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
  }

  /// The way back. A flattened space has none, and gives a placement that sends everything to the origin.
  Affine inverse() const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return scaled(0);
    Affine back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}};
    back.origin = back.applyToDirection({-origin.x, -origin.y});
    return back;
  }

  bool mirrors() const { return xAxis.x * yAxis.y < xAxis.y * yAxis.x; }

  /// How long a unit of each axis has become.
  Vec2 stretch() const {
    return {std::sqrt(xAxis.x * xAxis.x + xAxis.y * xAxis.y), std::sqrt(yAxis.x * yAxis.x + yAxis.y * yAxis.y)};
  }
};

} // namespace brixo
