/*
 * Steers by a random heading that is renewed every few seconds, and hands over to collecting when
 * its time is up.
 */
#include "game/arena/ai/PatrolState.h"

#include "base/Random.h"
#include "game/arena/ai/AIController.h"
#include "game/arena/team/TeamRules.h"

namespace brixo::ZAV {

void PatrolState::EnterState() { timer = rng().range(3.f, 5.f); }

void PatrolState::UpdateLogic() {
  timer -= frameTime();
  if (timer <= 0) controller.SwitchState(controller.collectPowerState);
  refreshTimer -= frameTime();
  if (refreshTimer <= 0) {
    controller.direction = Vec2::atAngle(static_cast<float>(rng().range(-180, 180)));
    refreshTimer = rng().range(2.f, 4.f);
  }
  const Vec2 heading = controller.direction;
  const Vec2 free = clampAtEdges(heading, controller.contactBound, controller.mapBound);
  // A heading of (0.6, 0.8) that an edge clips in y becomes (0.6, -0.8). Move stores it, so the
  // next frame goes on from there. In a corner y turns first, and x a frame later.
  if (free.y != heading.y) return controller.Move({heading.x, -heading.y});
  controller.Move({free.x != heading.x ? -heading.x : heading.x, heading.y});
}

} // namespace brixo::ZAV
