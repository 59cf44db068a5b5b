/*
 * Builds shapes, bounds them and tests them for overlap. Boxes, circles and points all become a
 * Box2D polygon with a radius, so one test serves every pairing.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>

namespace brixo {
namespace {

/// Placed relative to a point nearby, so that the test is as exact far from the world's origin as near it.
b2PolygonShape polygonOf(const Shape& shape, Vec2 origin) {
  b2PolygonShape polygon;
  polygon.SetAsBox(shape.halfSize.x, shape.halfSize.y, {shape.center.x - origin.x, shape.center.y - origin.y},
                   shape.radians);
  // Replaces the thin skin that Box2D gives a new polygon, which would make shapes touch too
  // early.
  polygon.m_radius = shape.radius;
  return polygon;
}

} // namespace

Shape Shape::box(Vec2 center, Vec2 size) { return {center, {std::abs(size.x) / 2, std::abs(size.y) / 2}}; }

Rect Shape::bounds() const {
  const float cosine = std::abs(std::cos(radians)), sine = std::abs(std::sin(radians));
  // Half sizes 2 and 1 after a quarter turn reach 1 across and 2 up.
  const Vec2 reach{halfSize.x * cosine + halfSize.y * sine + radius, halfSize.x * sine + halfSize.y * cosine + radius};
  return {center.x - reach.x, center.y - reach.y, reach.x * 2, reach.y * 2};
}

bool Shape::overlaps(const Shape& other) const {
  const float reach = halfSize.x + halfSize.y + radius + other.halfSize.x + other.halfSize.y + other.radius;
  // The sum of the half sides is no less than the half diagonal, so this holds at any angle.
  // Written as a negation, it also turns away NaN, for which each comparison is false.
  if (!(std::abs(center.x - other.center.x) <= reach && std::abs(center.y - other.center.y) <= reach)) return false;
  const b2PolygonShape first = polygonOf(*this, center), second = polygonOf(other, center);
  const b2Transform unmoved({0, 0}, b2Rot(0));
  return b2TestOverlap(&first, 0, &second, 0, unmoved, unmoved);
}

} // namespace brixo
