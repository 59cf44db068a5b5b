#pragma once

#include "game/arena/ai/AIState.h"

namespace brixo::ZAV {

/// Roams for a few seconds, bouncing off the map's edges.
class PatrolState : public AIState {
public:
  explicit PatrolState(AIController& team) : AIState(team, "Patrol") {}

  void EnterState() override;
  void UpdateLogic() override;

private:
  float refreshTimer = 0, timer = 0;
};

} // namespace brixo::ZAV
