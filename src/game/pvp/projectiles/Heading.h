#pragma once

#include "base/Vector.h"

namespace brixo::ZAV::PVP {

/// A rotation in space, as a unit quaternion. It starts out facing into the screen.
class Heading {
public:
  Vec3 forward() const;
  /// Turns a share of the way to facing a direction of the plane, upright.
  void turnTowards(Vec2 direction, float share);

private:
  Vec3 axis;
  float w = 1;
};

} // namespace brixo::ZAV::PVP
