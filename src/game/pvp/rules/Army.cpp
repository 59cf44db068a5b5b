/*
 * Sums an army's power or price through the catalogue and filters out troops that cannot stand on
 * a grid, keeping the order of the army throughout.
 */
#include "game/pvp/rules/Army.h"

#include <set>

#include "base/Numbers.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"

namespace brixo::ZAV::PVP {
namespace {

int sumOver(const Army& army, const PVPTroopContainerSO& catalogue, auto valueOf) {
  int sum = 0;
  for (const TroopInfo& info : army) {
    // A troop listed twice counts twice, and a sum that would pass the range of int stops at its
    // limit instead of wrapping round.
    if (const PVPTroopInfoSO* entry = catalogue.GetTroopInfo(info.id)) sum = saturatingAdd(sum, valueOf(*entry));
  }
  return sum;
}

} // namespace

int powerOf(const Army& army, const PVPTroopContainerSO& catalogue) {
  return sumOver(army, catalogue, [](const PVPTroopInfoSO& entry) { return entry.troopObj->GetPower(); });
}

int priceOf(const Army& army, const PVPTroopContainerSO& catalogue) {
  return sumOver(army, catalogue, [](const PVPTroopInfoSO& entry) { return entry.price; });
}

bool standsOnGrid(const TroopInfo& info, const PVPTroopContainerSO& catalogue, int tileCount) {
  return info.index >= 0 && info.index < tileCount && catalogue.GetTroopInfo(info.id);
}

Army firstOfEachTile(const Army& army) {
  Army apart;
  std::set<int> held;
  for (const TroopInfo& info : army) {
    // `second` is true only when the tile was not yet in the set, so the earliest troop keeps it.
    if (held.insert(info.index).second) apart.push_back(info);
  }
  return apart;
}

Army placeable(const Army& army, const PVPTroopContainerSO& catalogue, int tileCount) {
  Army standing;
  for (const TroopInfo& info : army) {
    if (standsOnGrid(info, catalogue, tileCount)) standing.push_back(info);
  }
  // Strays go first, so that an unknown id on tile 3 cannot push out a known troop listed later on
  // the same tile.
  return firstOfEachTile(standing);
}

} // namespace brixo::ZAV::PVP
