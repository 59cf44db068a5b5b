/*
 * Builds the axes of a space from angles and scales, and takes points back into it with cross
 * products and a determinant.
 */
#include "engine/scene/Placement.h"

namespace brixo {
namespace {

Vec2 turnBy(float degrees) { return degrees == 0 ? Vec2{1, 0} : Vec2::atAngle(degrees); }

// Dividing by the squared length undoes the scale too: axis (2, 0, 0) and offset (6, 0, 0) give 12
// / 4 = 3.
float along(Vec3 axis, Vec3 offset) { return axis == Vec3{} ? 0 : offset.dot(axis) / axis.squaredLength(); }

} // namespace

Placement Placement::of(Vec3 position, Vec3 rotation, Vec3 scale) {
  const Vec2 z = turnBy(rotation.z);
  Placement placement{Vec3{z.x, z.y} * scale.x, Vec3{-z.y, z.x} * scale.y, {0, 0, scale.z}, {}};
  if (rotation.x != 0 || rotation.y != 0) {
    const Vec2 x = turnBy(rotation.x);
    const Vec2 y = turnBy(rotation.y);
    const Placement aboutX{{1, 0, 0}, {0, x.x, x.y}, {0, -x.y, x.x}, {}};
    const Placement aboutY{{y.x, 0, -y.y}, {0, 1, 0}, {y.y, 0, y.x}, {}};
    placement = aboutY * aboutX * placement;
  }
  placement.origin = position;
  return placement;
}

Placement::Reverse Placement::reverse() const {
  const Vec3 acrossYZ = yAxis.cross(zAxis);
  // The last value is the determinant of the axes. It is 0 when one of them is scaled to nothing,
  // and `unapply` then projects onto each axis instead of dividing by it.
  return {acrossYZ, zAxis.cross(xAxis), xAxis.cross(yAxis), xAxis.dot(acrossYZ)};
}

Vec3 Placement::unapply(Vec3 point, const Reverse& reverse) const {
  const Vec3 offset = point - origin;
  if (reverse.volume == 0) return {along(xAxis, offset), along(yAxis, offset), along(zAxis, offset)};
  return Vec3{offset.dot(reverse.acrossYZ), offset.dot(reverse.acrossZX), offset.dot(reverse.acrossXY)} /
         reverse.volume;
}

} // namespace brixo
