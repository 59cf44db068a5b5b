/*
 * Works out what a finished battle costs each side: the attacker's dead are thinned out, and the
 * beaten base is cut down in place.
 */
#include "game/pvp/rules/Settlement.h"

#include <algorithm>

#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {
namespace {

// Breaks the first whole building. Only when none is left whole does one lose a level, and never
// below 1.
void damageOne(std::vector<BuildingInfo>& buildings) {
  const auto whole = std::ranges::find_if(buildings, [](const BuildingInfo& b) { return b.level >= 1 && !b.isBroken; });
  const auto tall = std::ranges::find_if(buildings, [](const BuildingInfo& b) { return b.level >= 2; });
  if (whole != buildings.end()) {
    whole->isBroken = 1;
  } else if (tall != buildings.end()) {
    --tall->level;
  }
}

} // namespace

Army survivorsOf(const std::vector<Veteran>& attackers) {
  Army survivors;
  int dead = 0;
  for (const Veteran& veteran : attackers) {
    // `dead` rises only for the fallen, so the second and fourth return and five dead give back
    // two.
    if (veteran.isAlive || ++dead % 2 == 0) survivors.push_back(veteran.info);
  }
  return survivors;
}

void plunder(UserData& rival, const Army& defenders, const PVPTroopContainerSO& catalogue) {
  // Five defenders leave two, and a single one stays. `defenders` must not be the rival's own
  // list, which the next line overwrites.
  const ptrdiff_t kept = defenders.size() == 1 ? 1 : std::ssize(defenders) / 2;
  rival.battle.troopInfos.assign(defenders.begin(), defenders.begin() + kept);
  rival.battle.power = powerOf(rival.battle.troopInfos, catalogue);
  damageOne(rival.battle.buildingInfos);
  rival.money /= 2;
}

} // namespace brixo::ZAV::PVP
