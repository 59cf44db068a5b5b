#include "game/pvp/projectiles/PVPDarkOrb.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPDarkOrb);

void PVPDarkOrb::Active(Ref<PVPTroop> enemy, DamageInfo info) {
  PVPProjectile::Active(enemy, info);
  direction = -toTarget().normalized();
}

void PVPDarkOrb::Move() {
  timer += frameTime();
  if (!isHoming) {
    node().moveBy(direction * speed * 0.5f * frameTime());
    isHoming = timer >= 0.2f;
    if (!isHoming) return;
  }
  heading.turnTowards(toTarget().normalized(), 0.2f);
  node().moveBy(heading.forward() * speed * frameTime());
  if (toTarget().length() <= 0.2f) hitTarget();
}

Vec2 PVPDarkOrb::toTarget() const { return (target->position() - node().position()).xy(); }

} // namespace brixo::ZAV::PVP
