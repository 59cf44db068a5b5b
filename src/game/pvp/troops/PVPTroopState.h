#pragma once

#include <string_view>

namespace brixo::ZAV::PVP {

class PVPTroop;

/// What a troop is doing. It runs one state at a time, once a frame.
class PVPTroopState {
public:
  const std::string_view stateName;

  PVPTroopState(PVPTroop& troop, std::string_view stateName) : stateName(stateName), troop(troop) {}
  virtual ~PVPTroopState() = default;

  virtual void UpdateLogic() = 0;
  virtual void EnterState() {}
  virtual void ExitState() {}

protected:
  PVPTroop& troop;
};

} // namespace brixo::ZAV::PVP
