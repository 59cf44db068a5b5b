/*
 * Supplies the opponents of a battle: a fixed one, one generated from the player's own base, or
 * one picked from a list of offered players. Generated bases carry the bot id and draw their
 * troops by building level. Offered bases are filtered and trimmed, because their levels and
 * troops may not fit the catalogue or the grid.
 */
#include "game/pvp/rules/Opponents.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Random.h"
#include "game/common/Utilities.h"
#include "game/pvp/rules/Army.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {
namespace {

// Both ends are included, whereas `range` leaves out its upper one.
int between(int low, int high) { return rng().range(low, high + 1); }

// Starts with all four buildings at level 1, so that one the player lacks, or has at level 0,
// still exists. The order matters: `generateOpponent` picks from positions 1 to 3 to skip the
// centre.
std::vector<BuildingInfo> buildingsLike(const PVPData& player) {
  std::vector<BuildingInfo> buildings{{centerId, 1}, {barracksId, 1}, {giantCampId, 1}, {alchemistId, 1}};
  for (const BuildingInfo& own : player.buildingInfos) {
    const auto twin = std::ranges::find(buildings, own.id, &BuildingInfo::id);
    if (own.level > 0 && twin != buildings.end()) twin->level = std::min(own.level, highestLevel);
  }
  return buildings;
}

// A giant camp of level 3 gives ids 11 to 13, an alchemist of level 2 gives 6 or 7, and barracks
// of level 4 give 1 to 3. The inner `max` keeps the range from being empty at level 1.
int troopFrom(const BuildingInfo& building) {
  if (building.id == giantCampId) return between(11, building.level + 10);
  if (building.id == alchemistId) return between(6, building.level + 5);
  return between(1, std::max(building.level - 1, 1));
}

} // namespace

UserData firstOpponent(std::string name) {
  UserData opponent{.userId = std::string(Utilities::BOTID), .userName = std::move(name), .money = 6266};
  for (int tile = 2; tile <= 7; ++tile) opponent.battle.troopInfos.push_back({1, tile});
  opponent.battle.buildingInfos = {{centerId, 1}, {barracksId, 1}};
  return opponent;
}

UserData generateOpponent(const PVPData& player, const PVPTroopContainerSO& catalogue) {
  UserData opponent{.userId = std::string(Utilities::BOTID), .countryCode = "us", .money = between(3000, 9999)};
  opponent.userName = rng().pick(Utilities::names());
  PVPData& base = opponent.battle;
  base.buildingInfos = buildingsLike(player);

  const int half = static_cast<int>(player.troopInfos.size() / 2);
  for (int i = 0; i < half; ++i) base.troopInfos.push_back({player.troopInfos[i].id, i});
  const int shortfall = between(0, 1);
  // Seven troops give a half of 3. In 35 of 100 cases 4 or 5 more join, otherwise 2 or 3, which
  // makes 5 to 8 in all. For an empty army `extra` may be -1, and the loop then adds nothing.
  const int extra = between(0, 99) < 35 ? half + between(1, 2) : half - shortfall;
  for (int i = 0; i < extra; ++i) base.troopInfos.push_back({troopFrom(base.buildingInfos[between(1, 3)]), half + i});
  base.power = powerOf(base.troopInfos, catalogue);
  return opponent;
}

std::optional<UserData> pickRival(const std::vector<UserData>& offered, const PVPTroopContainerSO& catalogue,
                                  int tileCount) {
  // Pointers avoid copying each offered record. They stay valid because `offered` is not changed
  // here, and only the chosen one is copied before it is altered.
  std::vector<const UserData*> usable;
  for (const UserData& rival : offered) {
    const PVPData& base = rival.battle;
    if (!base.buildingInfos.empty() && !placeable(base.troopInfos, catalogue, tileCount).empty())
      usable.push_back(&rival);
  }
  if (usable.empty()) return std::nullopt;
  UserData rival = *rng().pick(usable);
  for (BuildingInfo& info : rival.battle.buildingInfos) info.level = std::clamp(info.level, 0, highestLevel);
  Army& troops = rival.battle.troopInfos;
  if (Army standing = placeable(troops, catalogue, tileCount); standing.size() < troops.size()) {
    logLine(
        "checkpvp: GetRevals {} of the {} troops of the rival are no troop of the grid or stand on a tile that an "
        "earlier one holds, and are left out",
        troops.size() - standing.size(), troops.size());
    troops = std::move(standing);
  }
  return rival;
}

} // namespace brixo::ZAV::PVP
