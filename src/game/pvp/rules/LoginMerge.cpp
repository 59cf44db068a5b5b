/*
 * Applies a log-in's report to the saved player: gold for defences won, gold lost for those that
 * failed, and the state of the base. The gold functions only compute amounts, which the caller
 * books, while `mergeBase` writes into the record it is given. Numbers from the server are checked
 * against the catalogue, the grid and the level range before they are used.
 */
#include "game/pvp/rules/LoginMerge.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {
namespace {

/// The army of the report, one troop to a tile, or none when an entry is no troop of the grid.
std::optional<Army> troopsOf(const std::vector<std::optional<TroopInfo>>& entries, const PVPTroopContainerSO& catalogue,
                             int tileCount) {
  // A stray voids the whole report, since dropping it would make the army look smaller than the
  // server meant. A shared tile only costs the later troop its place.
  Army army;
  size_t strays = 0;
  std::string firstStray;
  for (const std::optional<TroopInfo>& entry : entries) {
    if (entry && standsOnGrid(*entry, catalogue, tileCount)) {
      army.push_back(*entry);
    } else if (strays++ == 0) {
      firstStray = entry ? fmt::format("id={} index={}", entry->id, entry->index) : "null";
    }
  }
  if (strays > 0) {
    logLine("checkpvp: afterLogin {} of the {} entries are no troop of the grid, the first {}, and the army is kept",
            strays, entries.size(), firstStray);
    return std::nullopt;
  }
  Army apart = firstOfEachTile(army);
  if (apart.size() < army.size()) {
    logLine("checkpvp: afterLogin {} troops stand on a tile that an earlier one holds, and are left out",
            army.size() - apart.size());
  }
  return apart;
}

/// A level of the server's outside 0 to 5 is none, and the building keeps its own.
int mergedLevel(const BuildingInfo& ours, int reported) {
  if (reported >= 0 && reported <= highestLevel) return reported;
  logLine("checkpvp: afterLogin building {} level={} is no level, and level {} is kept", ours.id, reported, ours.level);
  return ours.level;
}

} // namespace

// With no gold this is 2147483647 / 500 = 4294967. Negative gold counts as 0, because subtracting
// it would overflow.
int mostDefences(int gold) { return (std::numeric_limits<int>::max() - std::max(gold, 0)) / goldForDefence; }

int countedWins(int reported, int gold) {
  const int most = mostDefences(gold);
  if (reported <= most) return reported;
  logLine("checkpvp: afterLogin count_win={} is cut to {}, the most defences that a log-in counts", reported, most);
  return most;
}

int defenceReward(int countWin) { return saturatingMultiply(countWin, goldForDefence); }

// 1000 gold and one lost defence cost 500, three cost 166. The doubling is done in 64 bits, as a
// large count would overflow an int.
int defencePenalty(int gold, int countLose) { return static_cast<int>(gold / (int64_t{countLose} * 2)); }

void mergeBase(PVPData& saved, const io::ReportedBase& reported, const PVPTroopContainerSO& catalogue, int tileCount) {
  for (const BuildingInfo& theirs : reported.buildingInfos) {
    for (BuildingInfo& ours : saved.buildingInfos) {
      // Buildings are matched by id, so one that the save lacks is not added, and one that the
      // report lacks stays as it is.
      if (ours.id == theirs.id) ours = {ours.id, mergedLevel(ours, theirs.level), theirs.isBroken != 0};
    }
  }
  if (!reported.troopInfos) return;
  std::optional<Army> left = troopsOf(*reported.troopInfos, catalogue, tileCount);
  // Both tests must hold: four troops that are stronger together than the saved five change
  // nothing.
  if (left && left->size() < saved.troopInfos.size() &&
      powerOf(*left, catalogue) < powerOf(saved.troopInfos, catalogue)) {
    saved.troopInfos = std::move(*left);
  }
}

} // namespace brixo::ZAV::PVP
