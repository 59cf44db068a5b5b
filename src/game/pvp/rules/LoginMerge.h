#pragma once

#include "game/common/UserData.h"
#include "game/pvp/server/Replies.h"

namespace brixo::ZAV::PVP {

class PVPTroopContainerSO;

/// The gold for the attacks that the base has beaten off.
int defenceReward(int countWin);
/// The gold that is lost for the attacks that it has not. `countLose` is above 0.
int defencePenalty(int gold, int countLose);

/// Takes over what other players did to the base: levels, broken marks, and an army that is both smaller and weaker.
void mergeBase(PVPData& saved, const io::ReportedBase& reported, const PVPTroopContainerSO& catalogue);

} // namespace brixo::ZAV::PVP
