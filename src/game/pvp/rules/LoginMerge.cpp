#include "game/pvp/rules/LoginMerge.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "base/Numbers.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {
namespace {

/// Logs each entry that is none.
bool isAllTroops(const Army& army, const PVPTroopContainerSO& catalogue, int tileCount) {
  bool isAll = true;
  for (const TroopInfo& info : army) {
    if (standsOnGrid(info, catalogue, tileCount)) continue;
    logLine("checkpvp: afterLogin id={} index={} is no troop of the grid, and the army is kept", info.id, info.index);
    isAll = false;
  }
  return isAll;
}

/// An attack breaks a building or takes a level from it, but never pulls it down: one that stands keeps level 1.
int mergedLevel(const BuildingInfo& ours, int reported) {
  const int level = std::clamp(reported, std::min(ours.level, 1), highestLevel);
  if (level != reported) logLine("checkpvp: afterLogin building {} level={} is taken as {}", ours.id, reported, level);
  return level;
}

} // namespace

int countedDefences(std::string_view field, int reported) {
  if (reported <= mostDefences) return reported;
  logLine("checkpvp: afterLogin {}={} is cut to {}, the most defences that a log-in counts", field, reported,
          mostDefences);
  return mostDefences;
}

int defenceReward(int countWin) { return saturatingMultiply(countWin, 500); }

int defencePenalty(int gold, int countLose) { return static_cast<int>(gold / (int64_t{countLose} * 2)); }

void mergeBase(PVPData& saved, const io::ReportedBase& reported, const PVPTroopContainerSO& catalogue, int tileCount) {
  for (const BuildingInfo& theirs : reported.buildingInfos) {
    for (BuildingInfo& ours : saved.buildingInfos) {
      if (ours.id == theirs.id) ours = {ours.id, mergedLevel(ours, theirs.level), theirs.isBroken != 0};
    }
  }
  const std::optional<Army>& left = reported.troopInfos;
  if (left && isAllTroops(*left, catalogue, tileCount) && left->size() < saved.troopInfos.size() &&
      powerOf(*left, catalogue) < powerOf(saved.troopInfos, catalogue)) {
    saved.troopInfos = *left;
  }
}

} // namespace brixo::ZAV::PVP
