#pragma once

#include "engine/scene/Ref.h"
#include "game/arena/ai/AIState.h"

namespace brixo::ZAV {

class Controller;

/// Runs straight at the first other team of the map.
class HuntState : public AIState {
public:
  /// The prey is down. The state goes on until it is switched.
  bool isComplete = false;

  explicit HuntState(AIController& team) : AIState(team, "Hunt") {}

  void EnterState() override;
  void ExitState() override { isComplete = true; }
  void UpdateLogic() override;

private:
  Ref<Controller> target;
};

} // namespace brixo::ZAV
