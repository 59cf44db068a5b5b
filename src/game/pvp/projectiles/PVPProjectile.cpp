/*
 * Drives a projectile's life: Active arms it, onUpdate moves it while the target lasts, and
 * Deactive ends it.
 */
#include "game/pvp/projectiles/PVPProjectile.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPProjectile);

void PVPProjectile::Active(Ref<PVPTroop> enemy, DamageInfo info) {
  target = enemy;
  damageInfo = info;
  isActive = true;
}

void PVPProjectile::Deactive(float seconds) {
  // Cleared first, so that it does not move or hit again during the delay.
  isActive = false;
  if (seconds <= 0) return node().destroy();
  after(seconds, [this] { node().destroy(); });
}

void PVPProjectile::onUpdate() {
  // The target is checked each frame, so Move may use it unchecked.
  if (isActive) target ? Move() : Deactive(0);
}

bool PVPProjectile::flyTowards(Vec2 point, float speed) {
  const Vec2 next = moveTowards(node().position().xy(), point, speed * frameTime());
  node().setPosition(next);
  return next == point;
}

void PVPProjectile::hitTarget() {
  target->TakeDamage(damageInfo);
  Deactive(0);
}

} // namespace brixo::ZAV::PVP
