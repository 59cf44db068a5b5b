/*
 * Picks its target once, on entry, and counts as complete when that target is down or none was
 * found.
 */
#include "game/arena/ai/HuntState.h"

#include "game/arena/ai/AIController.h"

namespace brixo::ZAV {

void HuntState::EnterState() {
  isComplete = false;
  target = controller.GetTarget();
}

void HuntState::UpdateLogic() {
  if (target) controller.moveTowards(target->position());
  if (!target || !target->isActive) isComplete = true;
}

} // namespace brixo::ZAV
