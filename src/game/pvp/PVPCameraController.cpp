/*
 * Steers the camera either by tweens that other parts of the mode ask for, or frame by frame from
 * the pointer and wheel. While lockControl is set, onUpdate leaves the view alone. Otherwise it
 * zooms, pans and only then applies the limits, so that they fit the new size.
 */
#include "game/pvp/PVPCameraController.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/ui/Ui.h"
#include "engine/window/Input.h"

namespace brixo::ZAV::PVP {

REGISTER_COMPONENT(PVPCameraController);

Vec2 PVPCameraController::GetCameraSize() const {
  // The camera's size is half the view's height: a size of 25 at an aspect of 0.5 gives 25 by 50.
  return {2 * mainCamera->size * mainCamera->aspect(), 2 * mainCamera->size};
}

void PVPCameraController::SetOrthoSize(float size, float duration, std::function<void()> onComplete) {
  // A tween still running would go on changing the size set here.
  orthoTween.stop();
  if (duration != 0) {
    orthoTween = tween::member(mainCamera, mainCamera->size, size, duration).then(this, std::move(onComplete));
    return;
  }
  mainCamera->size = size;
  if (onComplete) onComplete();
}

void PVPCameraController::SetOrthoCameraSize(float width, float height, float duration) {
  // The larger need wins, so the whole area fits: 24.75 by 44 at an aspect of 0.5 gives max(44,
  // 49.5) / 2 = 24.75.
  SetOrthoSize(std::max(height, width / mainCamera->aspect()) / 2, duration);
}

void PVPCameraController::SetFollow(Vec3 point, bool lock) {
  lockControl = lock;
  moveTween.stop();
  moveTween = tween::move(node(), point, 0.3f);
}

void PVPCameraController::UnFollow() {
  lockControl = false;
  SetOrthoSize(25, 0.3f);
}

void PVPCameraController::frameField(const Node& anchor, bool lock) {
  SetFollow(anchor.position(), lock);
  SetOrthoCameraSize(24.75f, 44);
}

Vec2 PVPCameraController::worldPointer() const { return ScreenToWorldPoint(service<Input>().pointer()); }

std::optional<Vec2> PVPCameraController::worldPress() const {
  const Input& input = service<Input>();
  if (!input.pointerDown() || ui().tookPress()) return std::nullopt;
  return ScreenToWorldPoint(input.pressPoint());
}

void PVPCameraController::onUpdate() {
  // Dropping the held point keeps the view from jumping if the lock is lifted in the middle of a
  // drag.
  if (lockControl) return previousPosition.reset();
  zoom();
  pan();
  keepInside();
}

// The scroll amount of one notch of the wheel, which stands in for the pinch on a desktop. At 60 frames a second
// it zooms by one unit, so that twenty notches cross the whole range of sizes.
constexpr float scrollPerNotch = 6;

void PVPCameraController::zoom() {
  const float wheel = service<Input>().wheel();
  const float delta = wheel != 0 && !ui().coversPointer() ? wheel * scrollPerNotch : 0;
  mainCamera->size = std::clamp(mainCamera->size - delta * zoomSpeed * frameTime(), minZoom, maxZoom);
}

void PVPCameraController::pan() {
  const Input& input = service<Input>();
  // A press that a screen took yields no point, so a drag begun there does not pan.
  if (input.pointerDown() || !input.pointerHeld()) previousPosition = worldPress();
  if (!previousPosition || !input.pointerHeld()) return;
  // A slow frame must not overshoot the point that is held.
  node().moveBy((*previousPosition - worldPointer()) * std::min(dragSpeed * frameTime(), 1.f));
}

void PVPCameraController::keepInside() {
  // How far the centre may stray: a view 30 wide and 50 high leaves 50 - 15 = 35 across and 50 -
  // 25 = 25 upwards.
  const Vec2 room = Vec2{limitX, limitY} - GetCameraSize() / 2;
  const Vec3 at = node().position();
  // Unlike std::clamp, this stays defined when the view outgrows the limits and room turns
  // negative; the result is then room itself.
  node().setPosition({std::min(std::max(at.x, -room.x), room.x), std::min(std::max(at.y, -room.y), room.y), at.z});
}

} // namespace brixo::ZAV::PVP
