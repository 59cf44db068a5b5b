#include "game/arena/ai/MoveToState.h"

#include "game/arena/ai/AIController.h"
#include "game/arena/team/TeamRules.h"

namespace brixo::ZAV {

void MoveToState::SetDestination(Vec2 point) {
  isComplete = false;
  destination = point;
}

void MoveToState::UpdateLogic() {
  if (isComplete) return;
  // A team that an edge holds back from the point is as near as it will get.
  const Vec2 way = clampAtEdges(destination - controller.position(), controller.contactBound, controller.mapBound);
  if (way.length() <= 0.5f) return controller.SwitchState(controller.patrolState);
  controller.moveTowards(destination);
}

} // namespace brixo::ZAV
