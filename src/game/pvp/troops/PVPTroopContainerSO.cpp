/*
 * Registers the troop and catalogue tables, copies an entry's template into the scene for a side,
 * and looks entries up by id.
 */
#include "game/pvp/troops/PVPTroopContainerSO.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"

namespace brixo::ZAV::PVP {

REGISTER_TABLE("tables/Pvp/Troops/", PVPTroopInfoSO);
REGISTER_TABLE("tables/Pvp/Catalogues/", PVPTroopContainerSO);

PVPTroop& PVPTroopInfoSO::recruit(Ref<Node> parent, Color color) const {
  PVPTroop& troop = copyOf(troopObj, {.parent = parent});
  troop.SetID(id);
  troop.SetColor(color);
  return troop;
}

const PVPTroopInfoSO* PVPTroopContainerSO::GetTroopInfo(int id) const {
  // The search reads the id through each pointer it passes, so no entry may be null; the first of
  // two equal ids wins.
  const auto entry = std::ranges::find(troopInfos, id, &PVPTroopInfoSO::id);
  return entry == troopInfos.end() ? nullptr : *entry;
}

} // namespace brixo::ZAV::PVP
