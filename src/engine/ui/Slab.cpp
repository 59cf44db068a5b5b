/*
 * Draws a block whose top sinks while its bottom edge stays put. affect shifts everything on the
 * node by faceLift, and draw takes the same lift off the block's y to cancel it, so the two must
 * agree. Only drawnAt moves, so the area that takes presses stays still.
 */
#include "engine/ui/Slab.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Margins.h"

namespace brixo {

REGISTER_COMPONENT(Slab);

namespace {

constexpr Color unusableColor = Color::hex(0xa9adc0);
constexpr float lipShade = 0.32f;
constexpr float gleamLight = 0.45f;
/// The share of the lip that a press takes away.
constexpr float travel = 0.75f;

} // namespace

void Slab::affect(Surroundings& around) const { around.drawnAt = around.drawnAt * Affine::moved({0, faceLift()}); }

void Slab::draw(Painter& painter, const Rect& area) {
  const Color face = faceColor();
  const Rect block{area.x, area.y - faceLift(), area.width, area.height - sunk()};
  const Rect inner = block.grown(-4 * detail);
  const Rect gleam{block.x + 28 * detail, block.y + block.height - 27 * detail, block.width - 56 * detail, 13 * detail};
  painter.drawSliced(body_, inner, lerp(face, Color{0, 0, 0, face.a}, lipShade), 0.9f * detail);
  // The face leaves the darker body bare at the bottom, by less as it sinks.
  painter.drawSliced(body_, Margins{.bottom = 4 * detail + lip - sunk()}.inside(inner), face, 0.9f * detail);
  painter.drawSliced(gleam_, gleam, lerp(face, Color{1, 1, 1, face.a}, gleamLight), detail);
  painter.drawSliced(rim_, block, {1, 1, 1, face.a}, detail);
}

// With a lip of 18, a depth of 1 sinks it by 13.5 and takes faceLift from 9 to -4.5.
float Slab::sunk() const {
  const auto button = node().find<Button>();
  return button ? button->depth() * lip * travel : 0;
}

Color Slab::faceColor() const {
  const auto button = node().find<Button>();
  return button && !button->usable && button->greys ? unusableColor : color;
}

} // namespace brixo
