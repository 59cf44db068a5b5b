/*
 * Keeps one shared list of the enabled cameras and converts between world, viewport and screen
 * points. Enabling and disabling a camera edits the list; `shown` sorts a copy of it, from which
 * `main` picks. The conversions all rest on `screenArea`, itself a trimmed `drawnArea`, so that
 * frame and mapping agree.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "base/Service.h"
#include "engine/content/Register.h"
#include "engine/scene/Node.h"
#include "engine/window/Display.h"

namespace brixo {
namespace {

std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

} // namespace

REGISTER_COMPONENT(Camera);

Camera::~Camera() { std::erase(enabledCameras(), this); }
void Camera::onEnable() { enabledCameras().push_back(this); }
void Camera::onDisable() { std::erase(enabledCameras(), this); }

std::vector<Camera*> Camera::shown() {
  std::vector<Camera*> cameras = enabledCameras();
  // Stable, so that cameras of equal depth keep the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Ref<Camera> Camera::main() {
  Camera* last = nullptr;
  for (Camera* camera : shown()) {
    if (camera->isMain) last = camera;
  }
  return last;
}

Rect Camera::screenArea() const {
  Rect area = drawnArea();
  area.height -= std::clamp(drawAbove * service<Display>().layoutWidth(), 0.f, area.height - 1);
  return area;
}

Rect Camera::drawnArea() const {
  const Display& display = service<Display>();
  Rect area = Affine::scaled(display.size()).apply(viewport);
  // Cuts only what the viewport does not leave free already: with a strip of 100 pixels and a
  // viewport from y = 60, it takes 40.
  const float strip = std::clamp(clearBelow * display.layoutWidth() - area.y, 0.f, area.height - 1);
  area.y += strip;
  area.height -= strip;
  return area;
}

float Camera::aspect() const {
  const Rect area = screenArea();
  return area.width / area.height;
}

Rect Camera::view() const {
  const Vec3 centre = node().position();
  return {centre.x - size * aspect(), centre.y - size, 2 * size * aspect(), 2 * size};
}

Affine Camera::worldToScreen() const {
  const Rect area = screenArea();
  const Vec3 centre = node().position();
  // Read from the right: the camera's centre goes to the origin, units become pixels, and the
  // origin goes to the middle of the frame.
  return Affine::moved(area.centre()) * Affine::scaled(area.height / (2 * size)) *
         Affine::moved({-centre.x, -centre.y});
}

Vec2 Camera::worldToViewport(Vec2 point) const {
  const Rect seen = view();
  return {(point.x - seen.x) / seen.width, (point.y - seen.y) / seen.height};
}

Vec2 Camera::viewportToWorld(Vec2 point) const {
  const Rect seen = view();
  return {seen.x + point.x * seen.width, seen.y + point.y * seen.height};
}

} // namespace brixo
