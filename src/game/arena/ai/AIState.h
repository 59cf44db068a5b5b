#pragma once

#include <string_view>

namespace brixo::ZAV {

class AIController;

/// One way in which an enemy team steers.
class AIState {
public:
  const std::string_view stateName;

  AIState(AIController& team, std::string_view name) : stateName(name), controller(team) {}
  virtual ~AIState() = default;

  virtual void UpdateLogic() = 0;
  virtual void EnterState() {}
  virtual void ExitState() {}

protected:
  AIController& controller;
};

} // namespace brixo::ZAV
