#include "game/pvp/troops/PVPCombatState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/TroopField.h"

namespace brixo::ZAV::PVP {
namespace {

/// Cosines further apart than this cannot come from angles that rounding makes equal, or the wrong way round.
constexpr float cosineSlack = 1e-4f;
/// A box is passed over only when it lies further out than rounding could explain.
constexpr float gapSlack = 1e-3f;

/// Of the angle between a direction and `ahead`; a direction of no length is at 0 degrees.
float cosineBetween(Vec2 direction, Vec2 ahead) {
  const float lengths = std::sqrt(direction.squaredLength() * ahead.squaredLength());
  return lengths < 1e-15f ? 1 : std::clamp(direction.dot(ahead) / lengths, -1.f, 1.f);
}

/// Narrows a region to the wedge of the directions whose angle to `ahead` is that of a cosine; a wedge of more than a
/// right angle is not worth testing.
void narrowTo(TroopField::Region& region, Vec2 ahead, float cosine) {
  region.hasWedge = cosine >= 0;
  const auto sine = static_cast<float>(std::sqrt(std::max(0.0, 1 - double{cosine} * cosine)));
  const Vec2 left{ahead.x * cosine - ahead.y * sine, ahead.x * sine + ahead.y * cosine};
  const Vec2 right{ahead.x * cosine + ahead.y * sine, ahead.y * cosine - ahead.x * sine};
  region.leftInwards = {left.y, -left.x};
  region.rightInwards = {-right.y, right.x};
}

/// Picks among the enemies offered in list order. A later one replaces the pick only if it has the smaller angle to
/// `ahead` and, as `prefer` asks, the smaller or the greater distance; an earlier one offered late also replaces it
/// on an equal angle. Angles are measured exactly as stated, but their arc cosines are taken only where the cosines
/// alone cannot tell.
class Choice {
public:
  using Prefer = PVPCombatState::Prefer;

  Choice(Vec2 here, Vec2 ahead, Prefer prefer) : here_(here), ahead_(ahead), prefer_(prefer), region_{.here = here} {}

  void offer(Vec2 at, int who) {
    const Vec2 offset = at - here_;
    const float squared = offset.squaredLength();
    // The root rises with the square, so the square alone rules out most.
    if ((prefer_ == Prefer::Nearer && squared >= bestSquared_) ||
        (prefer_ == Prefer::Further && squared <= bestSquared_))
      return;
    const float gap = std::sqrt(squared);
    if ((prefer_ == Prefer::Nearer && gap >= bestGap_) || (prefer_ == Prefer::Further && gap <= bestGap_)) return;
    const float cosine = cosineBetween(gap > 1e-5f ? offset / gap : Vec2{}, ahead_);
    if (cosine < bestCosine_ - cosineSlack) return;
    if (cosine <= bestCosine_ + cosineSlack) {
      // On equal angles the earlier troop stays, whichever was offered first.
      const float angle = degreesOf(cosine);
      if (angle > bestAngle() || (angle == bestAngle() && who > pick_)) return;
    }
    pick_ = who;
    bestSquared_ = squared;
    bestGap_ = gap;
    if (prefer_ == Prefer::Nearer) region_.reachSquared = (gap + gapSlack) * (gap + gapSlack);
    bestCosine_ = cosine;
    narrowTo(region_, ahead_, cosine);
    bestAngle_ = unknown;
  }

  /// -1 for none.
  int pick() const { return pick_; }

  /// Where a troop must stand to replace the pick.
  const TroopField::Region& region() const { return region_; }

private:
  static float degreesOf(float cosine) { return std::acos(cosine) * 57.29578f; }
  float bestAngle() {
    if (bestAngle_ == unknown) bestAngle_ = degreesOf(bestCosine_);
    return bestAngle_;
  }

  Vec2 here_, ahead_;
  Prefer prefer_;
  int pick_ = -1;
  float bestSquared_ = prefer_ == Prefer::Further ? -1 : std::numeric_limits<float>::infinity();
  float bestGap_ = prefer_ == Prefer::Further ? -1 : 99999;
  float bestCosine_ = -std::numeric_limits<float>::infinity();
  TroopField::Region region_;
  static constexpr float unknown = -1;
  float bestAngle_ = 99999;
};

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
  const float range = troop.stats.attackRange;
  const TroopField* field = troop.fieldOf(enemies);
  if (!field) {
    return std::ranges::any_of(enemies, [&](const Ref<PVPTroop>& enemy) {
      return isFighting(enemy) && distance(here, enemy->position().xy()) <= range;
    });
  }
  // The troop that was in range last time mostly still is.
  if (field->stands(inRangeHint) && distance(here, field->placeOf(inRangeHint)) <= range) return true;
  TroopField::Region region{.here = here, .reachSquared = (range + gapSlack) * (range + gapSlack)};
  bool found = false;
  field->search(region, [&](Vec2 at, int slot) {
    if (found || distance(here, at) > range) return;
    found = true;
    inRangeHint = slot;
    region.reachSquared = -1; // nothing more is looked at
  });
  return found;
}

Ref<PVPTroop> PVPCombatState::GetClosestTarget(const TroopList& enemies) const {
  return scan(enemies, facingDirection(), Prefer::Nearer);
}

Ref<PVPTroop> PVPCombatState::GetForwardTarget(const TroopList& enemies) const {
  return scan(enemies, facingDirection(), Prefer::AnyDistance, &forwardHint);
}

Ref<PVPTroop> PVPCombatState::scan(const TroopList& enemies, Vec2 ahead, Prefer prefer, int* hint) const {
  const Vec2 here = troop.position().xy();
  Choice choice(here, ahead, prefer);
  const TroopField* field = troop.fieldOf(enemies);
  if (!field) {
    for (int i = 0; i < std::ssize(enemies); ++i) {
      const Ref<PVPTroop>& enemy = enemies[static_cast<size_t>(i)];
      if (isFighting(enemy)) choice.offer(enemy->position().xy(), i);
    }
    return choice.pick() < 0 ? nullptr : enemies[static_cast<size_t>(choice.pick())];
  }
  if (hint && field->stands(*hint)) choice.offer(field->placeOf(*hint), *hint);
  // Walked in list order, the field passes over every box that holds no troop that could replace the pick so far.
  field->search(choice.region(), [&](Vec2 at, int slot) { choice.offer(at, slot); });
  if (hint) *hint = choice.pick();
  return choice.pick() < 0 ? nullptr : field->troopAt(choice.pick());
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
