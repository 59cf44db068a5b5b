#pragma once

#include "base/Vector.h"
#include "game/pvp/troops/PVPTroopState.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Walks a troop that has been bought to its tile.
class PVPMoveToState : public PVPTroopState {
public:
  bool hasPath = false;

  explicit PVPMoveToState(PVPTroop& troop) : PVPTroopState(troop, "MoveTo") {}

  void SetDestination(Vec3 point);
  void UpdateLogic() override;
  void ExitState() override;

private:
  Vec3 targetPosition;
};

} // namespace brixo::ZAV::PVP
