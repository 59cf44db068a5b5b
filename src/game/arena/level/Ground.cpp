/*
 * Paints the whole field in the light colour, then walks the squares that touch the visible area,
 * darkens those whose column and row have an even sum, and may place a picture on each.
 */
#include "game/arena/level/Ground.h"

#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/render/Painter.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(Ground);

void Ground::draw(Painter& painter) {
  const Rect field = Rect::around({}, size);
  const Rect seen = field.intersection(painter.visibleArea());
  painter.fill(field, shaded(light));
  const Vec2 first = (seen.min() - field.min()) / square, last = (seen.max() - field.min()) / square;
  for (int row = floorToInt(first.y); row < ceilToInt(last.y); ++row) {
    for (int column = floorToInt(first.x); column < ceilToInt(last.x); ++column) {
      const Vec2 corner = field.min() + Vec2{static_cast<float>(column), static_cast<float>(row)} * square;
      // Cut to the field and not to the view, so that a spot drawn from this area stays put as the
      // camera moves.
      drawSquare(painter, field.intersection({corner.x, corner.y, square, square}), column, row);
    }
  }
}

void Ground::drawSquare(Painter& painter, const Rect& area, int column, int row) const {
  if ((column + row) % 2 == 0) painter.fill(area, shaded(dark));
  // The seed comes from the square's column and row, so each frame rolls the same picture and spot
  // without storing them.
  Random dice(static_cast<uint64_t>(column) << 20 | static_cast<uint64_t>(row));
  if (details.empty() || dice.chance(0.25)) return;
  const Picture& detail = dice.pick(details);
  const Rect inner = area.grown(-1);
  const Vec2 spot{dice.range(inner.x, inner.right()), dice.range(inner.y, inner.top())};
  painter.draw(detail, detail.worldBounds().moved(spot), shaded(palette::white));
}

} // namespace brixo::ZAV
