#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Fields.h"
#include "engine/scene/Ref.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

/// A troop of the catalogue.
struct PVPTroopInfoSO {
  static constexpr auto fields() {
    return Fields{FIELD(id), FIELD(troopObj), FIELD(price), FIELD(levelRequire), FIELD(sizeOnUI)};
  }

  int id = 0;
  Ref<PVPTroop> troopObj;
  int price = 0;
  /// The level of its building that unlocks it.
  int levelRequire = 1;
  float sizeOnUI = 10;

  /// A new troop of this kind, in the colour of its side.
  PVPTroop& recruit(Ref<Node> parent, Color color) const;
};

/// The whole catalogue, or what one building sells.
class PVPTroopContainerSO {
public:
  static constexpr auto fields() { return Fields{FIELD(troopInfos)}; }

  std::vector<const PVPTroopInfoSO*> troopInfos;

  /// Null for an unknown id.
  const PVPTroopInfoSO* GetTroopInfo(int id) const;
};

} // namespace brixo::ZAV::PVP
