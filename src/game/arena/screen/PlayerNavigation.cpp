/*
 * Sorts the targets by distance from the owner in each late update, and hands the arrows out in
 * that order. An arrow shows while its target is active and outside the camera's view; it is then
 * placed, turned, labelled and made to give way to the arrows before it.
 */
#include "game/arena/screen/PlayerNavigation.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/common/CanvasPositions.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(PlayerNavigation);

void PlayerNavigation::onLateUpdate() {
  if (!owner) return;
  // Squared lengths sort the same as lengths. At equal distance an inactive team comes first, as
  // false sorts before true.
  std::ranges::stable_sort(targets, {}, [here = owner->position()](const auto& team) {
    return std::pair((team->position() - here).squaredLength(), team->isActive);
  });
  const Rect view = CameraController::Instance()->GetBounds();
  for (size_t i = 0; i < arrows.size(); ++i) {
    // The farthest team never has an arrow.
    const bool isNeeded = i + 1 < targets.size() && targets[i]->isActive && !view.contains(targets[i]->position());
    arrows[i]->node().setShown(isNeeded);
    if (!isNeeded) continue;
    point(*arrows[i], *targets[i]);
    // The arrows before this one are already settled in this pass, so the nearest teams keep their
    // names.
    arrows[i]->giveWayTo(std::span(arrows).first(i));
  }
}

void PlayerNavigation::point(ArrowNav& arrow, const Controller& target) const {
  const CameraController& camera = *CameraController::Instance();
  const Rect view = camera.GetBounds();
  // A view 20 wide and 30 high gives an inner area of 19 by 20, which keeps arrows 0.5 from the
  // sides and 5 from the top and bottom.
  const Rect inner = Rect::around(view.centre(), {view.width - 1, view.height * 2 / 3});
  const Canvas& canvas = *Canvas::around(node());
  const Vec2 place = WorldToCanvasPosition(canvas, inner.nearestPoint(target.position()), *camera.mainCamera);
  arrow.node().setPosition(canvas.node().toWorld(place));
  // Measured from the target back to the owner, because an arrow at 0 points left: a target
  // straight to the left gives exactly 0.
  arrow.turn((owner->position() - target.position()).angle());
  arrow.SetInfo(target.colorTeam, target.playerName);
}

} // namespace brixo::ZAV
