/*
 * A team that touches a ready obstacle takes the slowing effect and starts the timer, which
 * decides both when contact counts again and how solid the sprite looks.
 */
#include "game/arena/hazard/SlowSpeedObstacle.h"

#include "engine/content/Register.h"
#include "game/arena/hazard/Contact.h"
#include "game/arena/team/SlowSpeedEffect.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(SlowSpeedObstacle);

void SlowSpeedObstacle::Initialize(LevelController&) {
  contact = onContact(node().get<Area>(), [this](IDamage& victim) {
    if (!isActive()) return;
    timer = timeRecovery;
    playSound("Squelch", 1, 0, node());
    victim.TakeDamage({.effect = std::make_shared<SlowSpeedEffect>("SLOW")});
  });
}

void SlowSpeedObstacle::onUpdate() {
  timer = std::max(timer - frameTime(), 0.f);
  // At 2 per second, the way from 0.35 to 1 takes about a third of a second.
  look->color.a = moveTowards(look->color.a, isActive() ? 1.f : 0.35f, 2 * frameTime());
}

} // namespace brixo::ZAV
