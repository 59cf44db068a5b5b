/*
 * Lays a picture or a plain rectangle around the node and paints it. `area` is the rectangle
 * before flipping, and drawing and bounds both apply the same flip to it, so they agree.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"

namespace brixo {

REGISTER_COMPONENT(Sprite);

Rect Sprite::area() const {
  if (!picture) return {-size.x / 2, -size.y / 2, size.x, size.y};
  const Rect own = picture.worldBounds();
  if (size == Vec2{}) return own;
  // Scaling the offset keeps the pivot at the same share of the picture: x -1 of width 4,
  // stretched to 8, becomes -2.
  return {own.x / own.width * size.x, own.y / own.height * size.y, size.x, size.y};
}

std::optional<Rect> Sprite::localBounds() const { return flip().apply(area()); }

void Sprite::draw(Painter& painter) {
  painter.transform(flip());
  if (glow) painter.glow(true);
  if (!picture) return painter.fill(area(), color);
  const float pixel = 1 / picture.pixelsPerUnit();
  if (tiled) return painter.drawTiled(picture, area(), picture.size() * pixel, color);
  painter.drawSliced(picture, area(), color, pixel);
}

} // namespace brixo
