#include "game/pvp/rules/LoginMerge.h"

#include <algorithm>
#include <optional>

#include "base/Numbers.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {

int defenceReward(int countWin) { return saturatingMultiply(countWin, 500); }

int defencePenalty(int gold, int countLose) { return static_cast<int>(gold / (int64_t{countLose} * 2)); }

void mergeBase(PVPData& saved, const io::ReportedBase& reported, const PVPTroopContainerSO& catalogue) {
  for (const BuildingInfo& theirs : reported.buildingInfos) {
    for (BuildingInfo& ours : saved.buildingInfos) {
      if (ours.id == theirs.id) ours = {ours.id, std::clamp(theirs.level, 0, highestLevel), theirs.isBroken != 0};
    }
  }
  const std::optional<Army>& left = reported.troopInfos;
  if (left && left->size() < saved.troopInfos.size() &&
      powerOf(*left, catalogue) < powerOf(saved.troopInfos, catalogue)) {
    saved.troopInfos = *left;
  }
}

} // namespace brixo::ZAV::PVP
