/*
 * Events gather in `next_` while the game reads a steady `frame_`; `beginFrame` hands them over.
 */
#include "engine/window/Input.h"

#include <utility>

#include "base/Service.h"
#include "engine/window/Display.h"

namespace brixo {

namespace {

bool isOnDisplay(Vec2 point) {
  const Display* display = findService<Display>();
  return !display || display->area().contains(point);
}

} // namespace

void Input::press(Vec2 position) {
  next_.pointer = position;
  if (next_.held || !isOnDisplay(position)) return;
  next_.pressPoint = position;
  next_.down = next_.held = true;
}

void Input::turnWheel(float steps) {
  if (isOnDisplay(next_.pointer)) next_.wheel += steps;
}

void Input::release() {
  // A press off the display was never held, so its release is not reported either.
  if (!next_.held) return;
  next_.held = false;
  next_.up = true;
}

void Input::beginFrame() {
  // Presses, releases, wheel steps and keystrokes last one frame; the hold and positions carry
  // over.
  frame_ = std::exchange(next_, {.held = next_.held, .pointer = next_.pointer, .pressPoint = next_.pressPoint});
}

} // namespace brixo
