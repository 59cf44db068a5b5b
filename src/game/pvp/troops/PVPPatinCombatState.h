#pragma once

#include "game/pvp/troops/PVPCombatState.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Runs past the front to the furthest enemy, and only after that one's death fights the closest.
class PVPPatinCombatState : public PVPCombatState {
public:
  explicit PVPPatinCombatState(PVPTroop& troop) : PVPCombatState(troop, "patin") {}

  void UpdateLogic() override;
  void EnterState() override;
  Ref<PVPTroop> GetFurthestTarget(const TroopList& enemies) const;

private:
  void MoveToTarget() { walkTowards(target); }

  bool hasChosen = false;
};

} // namespace brixo::ZAV::PVP
