/*
 * Moves a unit straight towards a point beside a target, reading the target's position at each
 * update so that a moving one is followed.
 */
#include "game/arena/unit/FollowAction.h"

namespace brixo::ZAV {

void FollowAction::SetDestination(Ref<Node> followed, Vec3 beside, float pace) {
  target = followed;
  offset = beside;
  speed = pace;
}

void FollowAction::UpdateLogic() {
  if (!target) return ExitAction();
  const Vec3 goal = target->position() + offset;
  const Vec3 next = moveTowards(character->node().position(), goal, speed * frameTime());
  character->node().setPosition(next);
  // The exact comparison relies on moveTowards answering the goal itself for the last step.
  if (next == goal) ExitAction();
}

} // namespace brixo::ZAV
