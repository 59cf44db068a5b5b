/*
 * Chooses the furthest enemy once per fight and holds on to it until it stops fighting, then does
 * the same with the closest.
 */
#include "game/pvp/troops/PVPPatinCombatState.h"

#include <utility>

#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

void PVPPatinCombatState::EnterState() {
  PVPCombatState::EnterState();
  hasChosen = false;
}

void PVPPatinCombatState::UpdateLogic() {
  if (!std::exchange(hasChosen, true)) target = GetFurthestTarget(troop.targets());
  if (!isFighting(target)) target = GetClosestTarget(troop.targets());
  timer -= frameTime();
  if (!target || offsetTo(*target).length() > troop.stats.attackRange) return MoveToTarget();
  HandleAttack();
}

Ref<PVPTroop> PVPPatinCombatState::GetFurthestTarget(const TroopList& enemies) const {
  // Uses the fixed direction, so the choice does not depend on which way the raider faces.
  return scan(enemies, worldDirection, Prefer::Further);
}

} // namespace brixo::ZAV::PVP
