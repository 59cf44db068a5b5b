#pragma once

#include "game/common/State.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// What a troop is doing.
class PVPTroopState : public State<PVPTroop> {
public:
  using State::State;

protected:
  PVPTroop& troop = owner;
};

} // namespace brixo::ZAV::PVP
