#include "game/pvp/troops/PVPCombatState.h"

#include <algorithm>
#include <cmath>

#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {
namespace {

float degreesBetween(Vec2 a, Vec2 b) {
  const float lengths = std::sqrt(a.squaredLength() * b.squaredLength());
  return lengths < 1e-15f ? 0 : std::acos(std::clamp(a.dot(b) / lengths, -1.f, 1.f)) * 57.29578f;
}

} // namespace

void PVPCombatState::EnterState() {
  target = nullptr;
  timer = 0;
}

void PVPCombatState::UpdateLogic() {
  timer -= frameTime();
  if (!HasTargetInRange(troop.targets())) return walkTowards(GetForwardTarget(troop.targets()));
  target = GetClosestTarget(troop.targets());
  HandleAttack();
}

bool PVPCombatState::HasTargetInRange(const TroopList& enemies) const {
  const Vec2 here = troop.position().xy();
  return std::ranges::any_of(enemies, [&](const Ref<PVPTroop>& enemy) {
    return isFighting(enemy) && distance(here, enemy->position().xy()) <= troop.stats.attackRange;
  });
}

Ref<PVPTroop> PVPCombatState::GetClosestTarget(const TroopList& enemies) const {
  return scan(enemies, facingDirection(), Prefer::Nearer);
}

Ref<PVPTroop> PVPCombatState::GetForwardTarget(const TroopList& enemies) const {
  return scan(enemies, facingDirection(), Prefer::AnyDistance);
}

Ref<PVPTroop> PVPCombatState::scan(const TroopList& enemies, Vec2 ahead, Prefer prefer) const {
  const Vec2 here = troop.position().xy();
  Ref<PVPTroop> pick;
  float bestDistance = prefer == Prefer::Further ? -1 : 99999, bestAngle = 99999;
  for (const Ref<PVPTroop>& enemy : enemies) {
    if (!isFighting(enemy)) continue;
    const Vec2 offset = enemy->position().xy() - here;
    const float gap = offset.length();
    if ((prefer == Prefer::Nearer && gap >= bestDistance) || (prefer == Prefer::Further && gap <= bestDistance))
      continue;
    const float angle = degreesBetween(offset.normalized(), ahead);
    if (angle >= bestAngle) continue;
    pick = enemy;
    bestDistance = gap;
    bestAngle = angle;
  }
  return pick;
}

Vec2 PVPCombatState::offsetTo(const PVPTroop& other) const { return (other.position() - troop.position()).xy(); }

Vec2 PVPCombatState::facingDirection() const { return worldDirection * static_cast<float>(troop.currentFacing); }

void PVPCombatState::walkTowards(Ref<PVPTroop> other) {
  troop.MoveToDirection(other ? offsetTo(*other).normalized() : Vec2{});
}

void PVPCombatState::HandleAttack() {
  troop.MoveToDirection({});
  troop.turnTo(offsetTo(*target).normalized());
  if (timer > 0) return;
  troop.TriggerAttack(target);
  timer = troop.stats.attackSpeed;
}

} // namespace brixo::ZAV::PVP
