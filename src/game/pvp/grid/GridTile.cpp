/*
 * Runs one tile: the troop that holds it, the test for a point, and its look.
 */
#include "game/pvp/grid/GridTile.h"

#include "engine/content/Register.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(GridTile);

void GridTile::Initialize(int number, float size) {
  // The 0.1 leaves a gap between neighbours.
  node().setLocalScale(size - 0.1f);
  index = number;
  troop = nullptr;
  SetVisible(false);
}

bool GridTile::covers(Vec2 point) const {
  const Vec3 local = node().toLocal(point);
  // For a box of 2 by 1, the point 0.5, 0.25 is just on the edge, while the box's corner sums to 1
  // and is outside.
  return std::abs(local.x) / selfCollider->size.x + std::abs(local.y) / selfCollider->size.y <= 0.5f;
}

void GridTile::SetSlot(Ref<PVPTroop> newcomer) {
  troop = newcomer;
  // The troop that leaves is not told, and keeps its old index until another tile takes it.
  if (troop) troop->SetIndex(index);
}

void GridTile::SetVisible(bool status) {
  selfCollider->setEnabled(status);
  spriteRenderer->color = status ? visibleColor : normalColor;
  spriteRenderer->visible = spriteRenderer->color.a > 0;
}

} // namespace brixo::ZAV::PVP
