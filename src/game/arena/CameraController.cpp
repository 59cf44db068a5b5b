/*
 * Eases the camera after its target late in each running frame, and jumps it at once for a new map
 * or the menu. Bounds, limits and visibility go by `settledSize`, which must be set before they
 * are asked for.
 */
#include "game/arena/CameraController.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/window/Display.h"
#include "game/common/AudioManager.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(CameraController);

void CameraController::Initialize() {
  settledSize = mainCamera->size;
  stripAbove_ = mainCamera->drawAbove;
  AudioManager::Instance()->CheckVisibleOnCamera = [camera = Ref<CameraController>(this)](Vec3 point) {
    // Once the camera is gone, every point counts as visible.
    return !camera || camera->CheckVisibleOnCamera(point.xy());
  };
}

void CameraController::SetOrthoSize(float size, float duration) {
  orthoTween.stop();
  if (duration == 0) {
    settledSize = mainCamera->size = size;
    return;
  }
  orthoTween = tween::member(mainCamera, mainCamera->size, size, duration);
  orthoTween.then(this, [this, size] { settledSize = size; });
}

void CameraController::ResetCamera() { jumpTo(targetFollow->position(), 18); }

void CameraController::MenuCamera() {
  mainCamera->drawAbove = stripAbove_;
  jumpTo({}, 25);
}

void CameraController::jumpTo(Vec3 focus, float size) {
  node().setPosition(focus + offset);
  // Speed left from following would otherwise carry the camera on past the new spot.
  velocity = {};
  SetOrthoSize(size, 0);
}

Vec2 CameraController::keepWithin(const Rect& limits, Vec2 desired, Vec2 viewSize) {
  const Vec2 half = viewSize / 2;
  // The view may overhang a little before it is pulled flush: with the limit at 0 and a half width
  // of 5, x = 4.5 stays but x = 4 becomes 5. Right and top are checked last, so they win when the
  // view is much larger than the map.
  if (desired.x - half.x <= limits.x - 1) desired.x = limits.x + half.x;
  if (desired.y - half.y <= limits.y - 3) desired.y = limits.y - 3 + half.y;
  if (desired.x + half.x >= limits.right() + 1) desired.x = limits.right() - half.x;
  if (desired.y + half.y >= limits.top() + 1) desired.y = limits.top() - half.y;
  return desired;
}

float CameraController::stripAbove(float depth, float layoutWidth) {
  // A depth of 54 on a width of 540 gives 0.1 + 0.1 = 0.2.
  return layoutWidth > 0 ? std::max(depth, 0.f) / layoutWidth + numberRoom : 0;
}

void CameraController::KeepClearOf(float depth) {
  mainCamera->drawAbove = stripAbove(depth, service<Display>().layoutWidth());
}

void CameraController::onLateUpdate() {
  if (GameFlow::gameState != GameState::RUNNING || !targetFollow || stopFollowing) return;
  const Vec3 desired = targetFollow->position() + offset;
  // Limits the aim, not the position, so the camera also slows smoothly into a map's edge.
  const Vec3 aim{keepWithin(limits, desired.xy(), sizeCamera()), desired.z};
  node().setPosition(smoothDamp(node().position(), aim, velocity, 0.1f, frameTime()));
}

} // namespace brixo::ZAV
