#include "game/pvp/troops/PVPCombatState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/TroopField.h"

namespace brixo::ZAV::PVP {
namespace {

/// Cosines further apart than this cannot come from angles that rounding makes equal, or the wrong way round.
constexpr float cosineSlack = 1e-4f;
/// A box is passed over only when it lies further out than rounding could explain.
constexpr float gapSlack = 1e-3f;
/// A search turns to the strip across its line of sight once the strip holds no more than about this share of the
/// enemies: a strip is looked through troop by troop.
constexpr size_t stripShare = 4;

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

  /// How far across the line of sight a troop may stand from here and still replace the pick, if it lies ahead within
  /// `furthestAhead` along it: infinite while the pick is more than a right angle off. The bound is generous, as it
  /// only spares looking at troops that could not be chosen.
  float halfWidth(float furthestAhead) const {
    const float cosine = bestCosine_ - 2 * cosineSlack;
    if (pick_ < 0 || prefer_ == Prefer::Further || cosine <= 0) return std::numeric_limits<float>::infinity();
    const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
    // Nearer, it lies within the pick's distance; at any distance, no further ahead than the furthest troop.
    const float reach = prefer_ == Prefer::Nearer ? (bestGap_ + gapSlack) * sine
                                                  : (std::max(furthestAhead, 0.f) + gapSlack) * sine / cosine;
    return reach * 1.001f + gapSlack;
  }

  /// Makes the walk through the field pass over all that it has not yet offered, until `endedWalk`.
  void endWalk() { reachSquared_ = std::exchange(region_.reachSquared, -1.f); }
  void endedWalk() {
    if (region_.reachSquared < 0) region_.reachSquared = reachSquared_;
  }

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
  float reachSquared_ = 0;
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
  // Once no more than a few troops could replace the pick, they are sought in the strip across the line of sight,
  // after the last troop offered; the walk would pass through every box of the enemies' ranks to show that.
  const float furthestAhead = prefer == Prefer::AnyDistance ? field->reachAlong(here, ahead) : 0;
  float strip = std::numeric_limits<float>::infinity();
  const auto narrowed = [&] {
    strip = choice.halfWidth(furthestAhead);
    return strip < std::numeric_limits<float>::infinity() &&
           field->fewAcross(here, strip, field->standing() / stripShare + 8);
  };
  constexpr int walking = std::numeric_limits<int>::max();
  int offeredTo = walking;
  if (hint && field->stands(*hint)) {
    choice.offer(field->placeOf(*hint), *hint);
    // At any distance the order of the offers does not matter.
    if (narrowed()) offeredTo = -1;
  }
  // Walked in list order, the field passes over every box that holds no troop that could replace the pick so far.
  if (offeredTo == walking) {
    field->search(choice.region(), [&](Vec2 at, int slot) {
      if (offeredTo != walking) return;
      const int before = choice.pick();
      choice.offer(at, slot);
      if (choice.pick() != before && narrowed()) {
        offeredTo = slot;
        choice.endWalk();
      }
    });
  }
  if (offeredTo != walking) {
    choice.endedWalk();
    // Marked in a set of bits, they are offered in list order.
    acrossSlots.assign((field->slots() + 63) / 64, 0);
    field->searchAcross(here, strip, [&](Vec2 at, int slot) {
      if (slot > offeredTo && TroopField::mayHold(choice.region(), at))
        acrossSlots[static_cast<size_t>(slot) / 64] |= 1ull << (slot % 64);
    });
    for (size_t word = 0; word < acrossSlots.size(); ++word) {
      for (std::uint64_t bits = acrossSlots[word]; bits != 0; bits &= bits - 1) {
        const auto slot = static_cast<int>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
        // The region narrows with each pick.
        if (const Vec2 at = field->placeOf(slot); TroopField::mayHold(choice.region(), at)) choice.offer(at, slot);
      }
    }
  }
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
