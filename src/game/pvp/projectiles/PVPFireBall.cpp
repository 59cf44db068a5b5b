/*
 * Flies a quadratic curve between two points fixed at launch, and explodes at its end.
 */
#include "game/pvp/projectiles/PVPFireBall.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPFireBall);

void PVPFireBall::Active(Ref<PVPTroop> enemy, DamageInfo info) {
  // The base Active is not called, so isActive stays false and the loss of the target does not end
  // the flight.
  damageInfo = info;
  startRoutine(fly(node().position().xy(), enemy->position().xy()));
}

Routine PVPFireBall::fly(Vec2 origin, Vec2 targetPosition) {
  const Vec2 along = (targetPosition - origin).normalized();
  // The absolute value bends the path upwards in both directions. From 0, 0 to 10, 0 the control
  // point is 5, 10 and the peak 5, 5.
  const Vec2 control = mix(origin, targetPosition, 0.5f) + 10 * Vec2{-along.y, std::abs(along.x)};
  const float flightTime = distance(origin, targetPosition) / speed;
  // With no distance to cover the loop is skipped, and so is the division by zero.
  for (float elapsed = 0; elapsed < flightTime;) {
    elapsed = std::min(elapsed + frameTime(), flightTime);
    const float share = elapsed / flightTime;
    node().setPosition(lerp(lerp(origin, control, share), lerp(control, targetPosition, share), share));
    co_await nextFrame();
  }
  Explode(radiusExplosion, Damage::FullToEach);
}

} // namespace brixo::ZAV::PVP
