#include "engine/window/Input.h"

#include <utility>

namespace brixo {

void Input::press(Vec2 position) {
  next_.pointer = position;
  if (next_.held) return;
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
