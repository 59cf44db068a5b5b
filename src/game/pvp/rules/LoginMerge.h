#pragma once

#include "game/common/UserData.h"
#include "game/pvp/server/Replies.h"

namespace brixo::ZAV::PVP {

class PVPTroopContainerSO;

/// The most won defences that one log-in pays for. A log-in comes with every start, and each attack is a battle
/// that a player of about the base's strength chose from the few rivals offered: even between two starts a day apart,
/// a hundred would be an attack every quarter of an hour, day and night.
constexpr int mostDefences = 100;

/// The won defences that `count_win` stands for, with a line of the log when it is cut. `count_lose` needs no cut: the
/// more attacks that the base has lost, the smaller the share of the gold that the log-in takes.
int countedWins(int reported);
/// The gold for the attacks that the base has beaten off.
int defenceReward(int countWin);
/// The gold that is lost for the attacks that it has not. `countLose` is above 0.
int defencePenalty(int gold, int countLose);

/// Takes over what other players did to the base: levels, broken marks, and an army that is both smaller and weaker.
/// An army with an entry that is no troop on a grid of `tileCount` tiles is not taken, and each such entry is logged.
void mergeBase(PVPData& saved, const io::ReportedBase& reported, const PVPTroopContainerSO& catalogue, int tileCount);

} // namespace brixo::ZAV::PVP
