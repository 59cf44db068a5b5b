/*
 * Turns contacts between areas into calls on the team behind the other area, and picks random
 * points in view.
 */
#include "game/arena/hazard/Contact.h"

#include "base/Random.h"
#include "game/arena/CameraController.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

IDamage* victimBehind(const Area& area) { return area.node().find<Controller>().get(); }

Subscription onContact(Area& trigger, std::function<void(IDamage&)> touched) {
  return trigger.onEnter.subscribe([touched = std::move(touched)](Area& other) {
    // Areas with no team behind them are passed over.
    if (IDamage* victim = victimBehind(other)) touched(*victim);
  });
}

Subscription hurtOnContact(Area& trigger, DamageInfo damageInfo) {
  // The damage is captured by value, so the caller's copy need not last.
  return onContact(trigger, [damageInfo](IDamage& victim) { victim.TakeDamage(damageInfo); });
}

Vec2 randomPointInView(float margin) {
  // A view from 0 to 20 with a margin of 3 leaves 3 to 17. The view must be larger than twice the
  // margin.
  const Rect view = CameraController::Instance()->GetBounds().grown(-margin);
  return {rng().range(view.x, view.right()), rng().range(view.y, view.top())};
}

} // namespace brixo::ZAV
