#pragma once

#include "game/common/UserData.h"
#include "game/pvp/server/Replies.h"

namespace brixo::ZAV::PVP {

class PVPTroopContainerSO;

/// The gold that a won defence pays.
constexpr int goldForDefence = 500;

/// The most won defences that a log-in pays for with `gold` in hand: as many as the gold can still hold. A base that
/// others attack twenty times a day meets several hundred in a month away, and the four million that the gold's 32
/// bits allow are centuries of such attacks. The game keeps no time of the last log-in to bound them closer by, nor
/// could the player's own clock be trusted with it.
int mostDefences(int gold);
/// The won defences that `count_win` stands for, with a line of the log when it is cut. `count_lose` needs no cut: the
/// more attacks that the base has lost, the smaller the share of the gold that the log-in takes.
int countedWins(int reported, int gold);
/// The gold for the attacks that the base has beaten off.
int defenceReward(int countWin);
/// The gold that is lost for the attacks that it has not. `countLose` is above 0.
int defencePenalty(int gold, int countLose);

/// Takes over what other players did to the base: levels, broken marks, and an army that is both smaller and weaker.
/// An army with an entry that is no troop on a grid of `tileCount` tiles is not taken, and of two troops on one tile
/// the first is; either is logged once, with the count.
void mergeBase(PVPData& saved, const io::ReportedBase& reported, const PVPTroopContainerSO& catalogue, int tileCount);

} // namespace brixo::ZAV::PVP
