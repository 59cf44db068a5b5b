#include "game/pvp/projectiles/Heading.h"

#include <algorithm>
#include <cmath>

namespace brixo::ZAV::PVP {

Vec3 Heading::forward() const {
  const Vec3 ahead{0, 0, 1};
  return ahead + 2 * axis.cross(axis.cross(ahead) + w * ahead);
}

void Heading::turnTowards(Vec2 direction, float share) {
  // Only three yaws occur: each is worked out once.
  static const Vec2 left = Vec2::atAngle(-45), ahead = Vec2::atAngle(0), right = Vec2::atAngle(45);
  const Vec2 yaw = direction.x == 0 ? ahead : std::signbit(direction.x) ? left : right;
  const Vec2 pitch = Vec2::atAngle(-toDegrees(std::asin(std::clamp(direction.y, -1.f, 1.f))) / 2);
  const Vec3 goalAxis{yaw.x * pitch.y, yaw.y * pitch.x, -yaw.y * pitch.y};
  const float goalW = yaw.x * pitch.x;

  // A quaternion and its negative are one rotation: take the nearer.
  const float side = axis.dot(goalAxis) + w * goalW < 0 ? -1 : 1;
  axis = mix(axis, goalAxis * side, share);
  w = mix(w, goalW * side, share);
  const float length = std::sqrt(axis.squaredLength() + w * w);
  axis = axis / length;
  w /= length;
}

} // namespace brixo::ZAV::PVP
