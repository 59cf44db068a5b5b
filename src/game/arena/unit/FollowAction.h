#pragma once

#include "game/arena/unit/CharacterAction.h"

namespace brixo::ZAV {

/// Walks a unit to a point beside a target. It ends there, or when the target is gone.
class FollowAction : public CharacterAction {
public:
  using CharacterAction::CharacterAction;

  void SetDestination(Ref<Node> followed, Vec3 beside, float pace);
  void UpdateLogic() override;

private:
  Ref<Node> target;
  float speed = 0;
  Vec3 offset;
};

} // namespace brixo::ZAV
