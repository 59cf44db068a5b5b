#pragma once

#include <vector>

#include "game/common/UserData.h"
#include "game/pvp/rules/Army.h"

namespace brixo::ZAV::PVP {

class PVPTroopContainerSO;

/// A troop as a battle leaves it.
struct Veteran {
  TroopInfo info;
  bool isAlive = true;
};

/// What a winning attacker keeps: the living, and every second one of the dead.
Army survivorsOf(const std::vector<Veteran>& attackers);
/// A beaten base keeps the first half of its defenders and half of its gold, and one of its buildings suffers.
void plunder(UserData& rival, const Army& defenders, const PVPTroopContainerSO& catalogue);

} // namespace brixo::ZAV::PVP
