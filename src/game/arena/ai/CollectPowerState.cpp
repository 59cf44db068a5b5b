/*
 * Keeps walking to one spawner until it is no longer available, then picks the nearest that is,
 * and hands over to patrol after enough gain.
 */
#include "game/arena/ai/CollectPowerState.h"

#include "game/arena/ai/AIController.h"
#include "game/arena/level/CharacterSpawner.h"

namespace brixo::ZAV {

void CollectPowerState::EnterState() { currentPower = controller.totalPower; }

void CollectPowerState::UpdateLogic() {
  if (target && target->isAvailable()) {
    controller.moveTowards(target->node().position().xy());
  } else {
    // The team does not move in this frame, and the search repeats each frame while nothing is
    // available.
    target = nearestStocked();
  }
  // Entering with 10, the team leaves at 15.
  if (controller.totalPower - currentPower > 4) controller.SwitchState(controller.patrolState);
}

Ref<CharacterSpawner> CollectPowerState::nearestStocked() const {
  Ref<CharacterSpawner> nearest;
  float best = 9999;
  for (const auto& point : controller.characterSpawners) {
    if (!point || !point->isAvailable()) continue;
    const float gap = distance(point->node().position().xy(), controller.position());
    if (gap >= best) continue;
    best = gap;
    nearest = point;
  }
  return nearest;
}

} // namespace brixo::ZAV
