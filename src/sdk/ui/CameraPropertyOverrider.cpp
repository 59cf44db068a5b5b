/*
 * Computes the viewport that places a camera inside the screen's safe area.
 */
#include "sdk/ui/CameraPropertyOverrider.h"

#include "engine/content/Register.h"
#include "engine/window/Display.h"

namespace brixo {

REGISTER_COMPONENT(CameraPropertyOverrider);

Rect CameraPropertyOverrider::SafeSize() const {
  const Vec2 screen = service<Display>().size();
  const Rect safe = service<Display>().safeArea(), base = baseViewport();
  const float width = safe.width / screen.x, height = safe.height / screen.y;
  // With a full base, a 1000x2000 screen and a safe area of 1000x1800 at y 100 give {0, 0.05, 1,
  // 0.9}.
  return {safe.x / screen.x + base.x / width, safe.y / screen.y + base.y / height, width / base.width,
          height / base.height};
}

} // namespace brixo
