#pragma once

#include "base/Vector.h"
#include "game/arena/ai/AIState.h"

namespace brixo::ZAV {

class Controller;

/// Closes in on the player, then for a few seconds goes after them if it is stronger, or runs before them if not.
class ChaseState : public AIState {
public:
  explicit ChaseState(AIController& team) : AIState(team, "Chase") {}

  void EnterState() override { hasArrived = false; }
  void UpdateLogic() override;

private:
  void approach(const Controller& player);
  void chase(const Controller& player);
  void aim(const Controller& player);

  bool hasArrived = false;
  float timer = 0, refreshTimer = 0;
  Vec2 direction;
};

} // namespace brixo::ZAV
