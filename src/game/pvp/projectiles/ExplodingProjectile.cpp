/*
 * Ends a flight by swapping the flying picture for the blast and damaging the enemy troops within
 * the radius.
 */
#include "game/pvp/projectiles/ExplodingProjectile.h"

#include "engine/physics/Area.h"
#include "engine/physics/Physics.h"
#include "game/pvp/Layers.h"
#include "game/pvp/troops/PVPCombatState.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

void ExplodingProjectile::Explode(float radius, Damage damage) {
  explosionObj->show();
  displayObj->hide();
  // Gathered before any damage is dealt, because a shared blast needs the count first: 100 among 4
  // is 25 each.
  TroopList caught;
  for (const Ref<Area>& hit :
       physics().overlapping(Shape::circle(node().position().xy(), radius), 1u << characterLayer)) {
    const Ref<PVPTroop> troop = hit->node().find<PVPTroop>();
    if (troop && troop->teamID != damageInfo.teamID) caught.push_back(troop);
  }
  if (damage == Damage::Shared && !caught.empty()) damageInfo.damage /= static_cast<int>(caught.size());
  for (const Ref<PVPTroop>& troop : caught) troop->TakeDamage(damageInfo);
  // Leaves the blast on show for a second, while no further Move can run.
  Deactive(1);
}

} // namespace brixo::ZAV::PVP
