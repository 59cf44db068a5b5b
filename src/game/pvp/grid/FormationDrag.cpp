#include "game/pvp/grid/FormationDrag.h"

#include <utility>

#include "engine/physics/Area.h"
#include "engine/physics/Physics.h"
#include "engine/window/Input.h"
#include "game/pvp/Layers.h"
#include "game/pvp/PVPCameraController.h"
#include "game/pvp/grid/GridTile.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {
namespace {

Ref<GridTile> tileUnder(Vec2 point) {
  for (const Ref<Area>& hit : physics().overlapping(Shape::point(point), 1u << tileLayer)) {
    const Ref<GridTile> tile = hit->node().find<GridTile>();
    if (tile && tile->covers(point)) return tile;
  }
  return nullptr;
}

void standAt(Ref<PVPTroop> troop, Vec3 point) {
  if (!troop) return;
  troop->cancelWalk();
  troop->node().setPosition(point);
}

} // namespace

void FormationDrag::HandleFormation(const PVPCameraController& camera) {
  if (const auto press = camera.worldPress()) {
    const Ref<GridTile> tile = tileUnder(*press);
    if (tile && !tile->IsEmpty() && !currentTile) currentTile = tile;
  }
  if (!currentTile) return;
  service<Input>().pointerHeld() ? dragTo(camera.worldPointer()) : drop();
}

void FormationDrag::dragTo(Vec2 point) {
  const Ref<GridTile> tile = tileUnder(point);
  if (!tile) return standAt(currentTile->troop, point);
  if (lastTileSelected) {
    standAt(lastTileSelected->troop, lastTileSelected->position());
    lastTileSelected->Deselect();
  }
  standAt(tile->troop, currentTile->position());
  standAt(currentTile->troop, tile->position());
  lastTileSelected = tile;
  tile->Hover();
}

void FormationDrag::drop() {
  const Ref<GridTile> from = std::exchange(currentTile, nullptr);
  const Ref<GridTile> to = lastTileSelected ? std::exchange(lastTileSelected, nullptr) : from;
  const Ref<PVPTroop> dragged = from->troop, displaced = to->troop;
  from->SetSlot(displaced);
  to->SetSlot(dragged);
  standAt(displaced, from->position());
  standAt(dragged, to->position());
  to->Deselect();
}

} // namespace brixo::ZAV::PVP
