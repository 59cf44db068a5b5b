/*
 * Turns the pointer's movement into swaps of troops between tiles. HandleFormation starts a drag,
 * then calls dragTo while the pointer is held and drop once it is let go. Until the drop only the
 * troops' positions change, as a preview, and the slots keep the old arrangement. currentTile is
 * where the drag began, and lastTileSelected is the tile last crossed.
 */
#include "game/pvp/grid/FormationDrag.h"

#include <utility>

#include "engine/animation/Figure.h"
#include "engine/physics/Area.h"
#include "engine/physics/Physics.h"
#include "engine/render/Affine.h"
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
    // The colliders are boxes around diamonds, so a point near a corner can hit several. Only the
    // diamond that covers it counts.
    if (tile && tile->covers(point)) return tile;
  }
  return nullptr;
}

// The body of a troop: as wide as the area it is hit in, and up to the top of its figure, which stands out above its
// tile over the tiles behind it.
bool bodyCovers(const PVPTroop& troop, Vec2 point) {
  const Ref<Area> body = troop.node().find<Area>();
  const Ref<Figure> figure = troop.node().findBelow<Figure>();
  const auto drawing = figure ? figure->localBounds() : std::nullopt;
  // Without an area or a drawing, a troop can still be picked through its tile.
  if (!body || !drawing) return false;
  const Rect width = body->bounds();
  const float top = Affine::flattened(figure->node().placement()).apply(*drawing).top();
  return point.x >= width.x && point.x <= width.right() && point.y >= troop.node().position().y && point.y <= top;
}

// Of the troops whose bodies are under the point, the one drawn in front: the lowest on the screen.
Ref<GridTile> tileOfTroopAt(Vec2 point, const TroopList& troops) {
  Ref<PVPTroop> front;
  for (const Ref<PVPTroop>& troop : troops) {
    if (!troop || !troop->node().isShownInScene() || !bodyCovers(*troop, point)) continue;
    if (!front || troop->node().position().y < front->node().position().y) front = troop;
  }
  if (!front) return nullptr;
  const Ref<GridTile> tile = tileUnder(front->node().position().xy());
  // A troop still walking to its place may be over another's tile, which must not be picked in its
  // stead.
  return tile && tile->troop == front ? tile : nullptr;
}

void standAt(Ref<PVPTroop> troop, Vec3 point) {
  if (!troop) return;
  // A walk still under way would carry the troop off the point again.
  troop->cancelWalk();
  troop->node().setPosition(point);
}

} // namespace

void FormationDrag::HandleFormation(const PVPCameraController& camera, const TroopList& troops) {
  if (const auto press = camera.worldPress(); press && !currentTile) {
    Ref<GridTile> tile = tileOfTroopAt(*press, troops);
    if (!tile) tile = tileUnder(*press);
    if (tile && !tile->IsEmpty()) currentTile = tile;
  }
  if (!currentTile) return;
  service<Input>().pointerHeld() ? dragTo(camera.worldPointer()) : drop();
}

void FormationDrag::dragTo(Vec2 point) {
  const Ref<GridTile> tile = tileUnder(point);
  // Off the tiles the troop follows the pointer, but lastTileSelected stays, so letting go there
  // still swaps with the tile last crossed.
  if (!tile) return standAt(currentTile->troop, point);
  // Undoes the last preview before showing the next. Dragging from tile 3 over 4 to 5 sends the
  // troop of 4 home, and then stands the troop of 5 on 3.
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
  // If no tile was crossed, both ends are the same tile and the troop goes back to its place.
  const Ref<GridTile> to = lastTileSelected ? std::exchange(lastTileSelected, nullptr) : from;
  // Both troops are read before either slot is written, or the first write would lose one of them.
  const Ref<PVPTroop> dragged = from->troop, displaced = to->troop;
  from->SetSlot(displaced);
  to->SetSlot(dragged);
  standAt(displaced, from->position());
  standAt(dragged, to->position());
  to->Deselect();
}

} // namespace brixo::ZAV::PVP
