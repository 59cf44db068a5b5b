/*
 * Smooths the unscaled frame time and writes it to a label, which is placed and sized anew on each
 * update to follow the screen.
 */
#include "sdk/shell/tuning/FPSController.h"

#include <fmt/format.h>

#include "engine/content/Register.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/window/Display.h"

namespace brixo {

REGISTER_COMPONENT(FPSController);

void FPSController::onUpdate() {
  // Moves a tenth of the way: from 16 ms, one frame of 36 ms gives 18 ms.
  deltaTime += (unscaledFrameTime() - deltaTime) * 0.1f;
  if (deltaTime > 0) display->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
  placeDisplay();
}

void FPSController::placeDisplay() const {
  const Display& screen = service<Display>();
  const float pixelsPerUnit = Canvas::around(display->node())->scale();
  const int letterPixels = screen.height / 22;
  display->size = static_cast<float>(letterPixels) / pixelsPerUnit;
  Box& box = display->node().get<Box>();
  box.anchor.min = box.anchor.max = {xShow, 1 - yShow};
  box.size = Vec2{screen.size().x, 100} / pixelsPerUnit;
}

} // namespace brixo
