#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common/UserData.h"

namespace brixo::ZAV::PVP {

class PVPTroopContainerSO;

/// The opponent of a player's very first battle.
UserData firstOpponent(std::string name);
/// An opponent with the player's buildings and about as many troops, half of them of the player's own kinds.
UserData generateOpponent(const PVPData& player, const PVPTroopContainerSO& catalogue);
/// One of those that have a building and a troop to fight with, its levels brought within range and its army cut to
/// what can stand on the grid, so that its numbers are those of the base that is fought.
std::optional<UserData> pickRival(const std::vector<UserData>& offered, const PVPTroopContainerSO& catalogue,
                                  int tileCount);

} // namespace brixo::ZAV::PVP
