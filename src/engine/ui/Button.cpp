/*
 * Turns drags and releases into a press depth and clicks. The depth jumps to 1 while held and
 * sinks back in onUpdate() on unscaled time; affect() applies it to the drawing.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/ui/Slab.h"

namespace brixo {

REGISTER_COMPONENT(Button);

namespace {

constexpr float riseSeconds = 0.09f;
constexpr float pressedShrink = 0.06f;
constexpr Color unusableTint{0.82f, 0.82f, 0.86f, 1};

} // namespace

void Button::click() {
  if (!usable) return;
  anyClicked.raise(*this);
  clicked.raise();
}

void Button::affect(Surroundings& around) const {
  around.usable = around.usable && usable;
  if (!usable && greys) around.tint = around.tint * unusableTint;
  // At full depth it is drawn at 1 - 0.06 = 0.94 of its size.
  if (depth() > 0 && !node().find<Slab>())
    around.drawnAt = around.drawnAt * Affine::scaled(1 - pressedShrink * depth());
}

void Button::onDrag(Vec2, bool over) {
  held_ = over;
  if (over) depth_ = 1;
}

void Button::onRelease(bool over) {
  held_ = false;
  if (over) click();
}

void Button::onUpdate() {
  if (!held_) depth_ = std::max(0.f, depth_ - unscaledFrameTime() / riseSeconds);
}

} // namespace brixo
