#pragma once

#include "game/common/State.h"

namespace brixo::ZAV {

class AIController;

/// One way in which an enemy team steers.
class AIState : public State<AIController> {
public:
  using State::State;

protected:
  AIController& controller = owner;
};

} // namespace brixo::ZAV
