#include "engine/window/Input.h"

#include <utility>

#include "base/Service.h"
#include "engine/window/Display.h"

namespace brixo {

void Input::press(Vec2 position) {
  next_.pointer = position;
  const Display* display = findService<Display>();
  if (next_.held || (display && !display->area().contains(position))) return;
  next_.pressPoint = position;
  next_.down = next_.held = true;
}

void Input::release() {
  if (!next_.held) return;
  next_.held = false;
  next_.up = true;
}

void Input::beginFrame() {
  frame_ = std::exchange(next_, {.held = next_.held, .pointer = next_.pointer, .pressPoint = next_.pressPoint});
}

} // namespace brixo
