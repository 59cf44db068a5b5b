/*
 * Steps a troop towards a set point each frame until it arrives, then leaves it idle.
 */
#include "game/pvp/troops/PVPMoveToState.h"

#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

void PVPMoveToState::SetDestination(Vec3 point) {
  targetPosition = point;
  hasPath = true;
}

void PVPMoveToState::UpdateLogic() {
  if (!hasPath) return;
  troop.MoveTo(targetPosition);
  if (distance(troop.node().position(), targetPosition) < 1e-5f) ExitState();
}

// Also reached through the troop's cancelWalk, short of the point.
void PVPMoveToState::ExitState() {
  troop.MovementAnimation({});
  hasPath = false;
}

} // namespace brixo::ZAV::PVP
