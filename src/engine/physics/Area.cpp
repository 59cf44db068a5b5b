/*
 * Turns a node's placement into a world shape on demand, and joins or leaves the physics roster as
 * the component is switched.
 */
#include "engine/physics/Area.h"

#include "engine/content/Register.h"
#include "engine/physics/Physics.h"

namespace brixo {

REGISTER_COMPONENT(Area);

Shape Area::shape() const {
  const Placement& placement = node().placement();
  const Vec2 across = placement.xAxis.xy();
  const Vec2 stretch{across.length(), placement.yAxis.xy().length()};
  const Vec2 middle = placement.apply(center).xy();
  // A circle stays a circle under uneven scaling: radius 1 stretched by 2 and 3 becomes radius 3.
  if (radius > 0) return Shape::circle(middle, radius * std::max(stretch.x, stretch.y));
  Shape box = Shape::box(middle, size * stretch);
  if (across.y != 0) box.radians = std::atan2(across.y, across.x);
  return box;
}

void Area::onEnable() { physics().add(*this); }

void Area::onDisable() { physics().remove(*this); }

} // namespace brixo
