#pragma once

#include "base/Vector.h"
#include "game/arena/ai/AIState.h"

namespace brixo::ZAV {

/// Walks to a point, and then patrols.
class MoveToState : public AIState {
public:
  bool isComplete = false;

  explicit MoveToState(AIController& team) : AIState(team, "Move") {}

  void SetDestination(Vec2 point);
  void ExitState() override { isComplete = true; }
  void UpdateLogic() override;

private:
  Vec2 destination;
};

} // namespace brixo::ZAV
