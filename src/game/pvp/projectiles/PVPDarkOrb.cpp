/*
 * Flies in two phases parted by timer, a recoil at half speed straight away from the target and
 * then a homing flight along heading.
 */
#include "game/pvp/projectiles/PVPDarkOrb.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPDarkOrb);

void PVPDarkOrb::Active(Ref<PVPTroop> enemy, DamageInfo info) {
  PVPProjectile::Active(enemy, info);
  direction = -toward(target->position()).normalized();
}

void PVPDarkOrb::Move() {
  const float step = frameTime();
  timer += step;
  if (!isHoming) {
    node().moveBy(direction * speed * 0.5f * step);
    // The frame that reaches 0.2 seconds goes on to the homing step as well.
    isHoming = timer >= 0.2f;
    if (!isHoming) return;
  }
  // Nothing that the orb does moves its target.
  const Vec3 aim = target->position();
  heading.turnTowards(toward(aim).normalized(), 0.2f);
  node().moveBy(heading.forward() * speed * step);
  // Measured in the plane, so the depth that the turning adds does not delay the hit.
  if (toward(aim).length() <= 0.2f) hitTarget();
}

Vec2 PVPDarkOrb::toward(Vec3 point) const { return (point - node().position()).xy(); }

} // namespace brixo::ZAV::PVP
