#pragma once

#include "engine/scene/Ref.h"
#include "game/arena/ai/AIState.h"

namespace brixo::ZAV {

class CharacterSpawner;

/// Goes from one spawn point to the nearest next, until the team has gained five points of power.
class CollectPowerState : public AIState {
public:
  explicit CollectPowerState(AIController& team) : AIState(team, "Collect") {}

  void EnterState() override;
  void ExitState() override { target = nullptr; }
  void UpdateLogic() override;

private:
  Ref<CharacterSpawner> nearestStocked() const;

  Ref<CharacterSpawner> target;
  int currentPower = 0;
};

} // namespace brixo::ZAV
