#pragma once

#include "base/Vector.h"
#include "engine/scene/Ref.h"
#include "game/pvp/troops/PVPCombatState.h"

namespace brixo::ZAV::PVP {

class GridTile;
class PVPCameraController;

/// Drags a troop over the tiles that show, and swaps it with whatever stands where it is dropped.
class FormationDrag {
public:
  /// Once a frame. A drag starts from a troop's tile, or from the troop drawn over the tiles behind it.
  void HandleFormation(const PVPCameraController& camera, const TroopList& troops);

private:
  void dragTo(Vec2 point);
  void drop();

  Ref<GridTile> currentTile, lastTileSelected;
};

} // namespace brixo::ZAV::PVP
