#pragma once

#include "game/arena/ai/ChaseState.h"
#include "game/arena/ai/CollectPowerState.h"
#include "game/arena/ai/HuntState.h"
#include "game/arena/ai/MoveToState.h"
#include "game/arena/ai/PatrolState.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

/// An enemy team, steered by one state at a time. In survival and behind the menu it comes back after a fall.
class AIController : public Controller {
public:
  std::vector<Ref<CharacterSpawner>> characterSpawners;
  AIState* currentState = nullptr;
  PatrolState patrolState{*this};
  CollectPowerState collectPowerState{*this};
  ChaseState chaseState{*this};
  MoveToState moveToState{*this};
  HuntState huntState{*this};

  void Initialize(int id) override;
  void ResetController() override;
  void OnDead() override;
  void SetDataLevel(std::vector<Ref<CharacterSpawner>> spawners, const Rect& bounds);

  void SwitchState(AIState& newState);
  /// Takes a unit vector or zero. It slides along the map's edges, and stands still in a fight.
  void Move(Vec2 heading);
  void moveTowards(Vec2 point) { Move((point - position()).normalized()); }

  /// Between a corner of the view and that corner of the map.
  Vec2 GetRandomPosition() const;
  /// The first other team of the map.
  Ref<Controller> GetTarget() const;
  /// Absent behind the menu.
  Ref<Controller> Player() const;

private:
  void UpdateLogic() override;
  void respawn();

  /// Until a fallen team comes back; 0 when it is not going to.
  float despawnTimer = 0;
};

using Enemies = std::vector<Ref<AIController>>;

} // namespace brixo::ZAV
