/*
 * Once Active is called, flies along its heading until it meets a team or its time runs out, and
 * then destroys its node.
 */
#include "game/arena/hazard/FlowerProjectile.h"

#include "engine/content/Register.h"
#include "game/arena/hazard/Contact.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(FlowerProjectile);

void FlowerProjectile::Active(Vec2 heading) {
  node().show();
  node().setLocalAngle(heading.angle());
  direction = heading;
  isActive = true;
  // At the default speed of 5, three seconds carry it 15 units.
  timer = 3;
  contact = onContact(node().get<Area>(), [this](IDamage& victim) {
    // A further contact after the first hit must not hurt a second team.
    if (!isActive) return;
    victim.TakeDamage({.damage = 1});
    Deactive();
  });
}

void FlowerProjectile::Deactive() {
  isActive = false;
  node().destroy();
}

void FlowerProjectile::onUpdate() {
  if (!isActive) return;
  timer -= frameTime();
  if (timer <= 0) Deactive();
  node().moveBy(direction * speed * frameTime());
}

} // namespace brixo::ZAV
