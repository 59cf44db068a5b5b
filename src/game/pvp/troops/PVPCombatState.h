#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Vector.h"
#include "engine/scene/Ref.h"
#include "game/pvp/troops/PVPTroopState.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

using TroopList = std::vector<Ref<PVPTroop>>;

/// Walks towards the enemy that is most in front, and attacks on a timer once any is in range.
class PVPCombatState : public PVPTroopState {
public:
  /// From the attackers' grid to the defenders': 35 degrees above the x axis.
  static constexpr Vec2 worldDirection{0.81915206f, 0.57357645f};
  /// What an enemy's distance must be, besides its smaller angle, to replace the pick.
  enum class Prefer { Nearer, Further, AnyDistance };

  explicit PVPCombatState(PVPTroop& troop, std::string_view stateName = "Combat") : PVPTroopState(troop, stateName) {}

  void UpdateLogic() override;
  void EnterState() override;

  bool HasTargetInRange(const TroopList& enemies) const;
  /// A later enemy replaces the pick only if it is both nearer and more in front, so the pick may be out of range.
  Ref<PVPTroop> GetClosestTarget(const TroopList& enemies) const;
  Ref<PVPTroop> GetForwardTarget(const TroopList& enemies) const;

protected:
  /// A hint is a slot of the enemies' field that may well be the answer: it is offered first, to narrow the search at
  /// once, and then set to the answer. Only `Prefer::AnyDistance` takes one, whose answer, the earliest of the most
  /// forward, does not hang on the order of the offers.
  Ref<PVPTroop> scan(const TroopList& enemies, Vec2 ahead, Prefer prefer, int* hint = nullptr) const;
  Vec2 offsetTo(const PVPTroop& other) const;
  /// Stands still without one.
  void walkTowards(Ref<PVPTroop> other);
  void HandleAttack();

  Ref<PVPTroop> target;
  float timer = 0;

private:
  Vec2 facingDirection() const;

  /// What the searches found last time, in the enemies' field: mostly it is the answer again.
  mutable int inRangeHint = -1, forwardHint = -1;
  /// The slots of a strip that a search looks through, a bit for each, kept from one search to the next.
  mutable std::vector<std::uint64_t> acrossSlots;
};

} // namespace brixo::ZAV::PVP
