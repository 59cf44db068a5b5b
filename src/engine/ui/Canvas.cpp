/*
 * Converts between pixels, viewport shares and canvas units, all by way of scale(), which follows
 * the display's current size. When enabled, an outermost canvas lays its node over the screen, and
 * any canvas adds itself to ui().
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "base/Service.h"
#include "engine/content/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"

namespace brixo {

REGISTER_COMPONENT(Canvas);

// Asks the parents first, so the topmost canvas wins and the node's own counts only when there is
// none above.
Ref<Canvas> Canvas::around(const Node& node) {
  const Ref<Canvas> outer = node.parent() ? around(*node.parent()) : Ref<Canvas>{};
  return outer ? outer : node.find<Canvas>();
}

bool Canvas::isOutermost() const { return !node().parent() || !around(*node().parent()); }

float Canvas::scale() const {
  const Vec2 screen = service<Display>().size();
  const float byWidth = screen.x / reference.x;
  const float byHeight = screen.y / reference.y;
  // On a screen of 1080 by 2400 the default reference gives 1 and 1.25. Without `match` the
  // smaller, 1, is taken; a match of 0.5 gives about 1.118.
  return match ? std::pow(byWidth, 1 - *match) * std::pow(byHeight, *match) : std::min(byWidth, byHeight);
}

Vec2 Canvas::size() const { return service<Display>().size() / scale(); }

Rect Canvas::area() const { return Rect::around({}, size()); }

Vec2 Canvas::viewportToCanvas(Vec2 point) const { return {(point.x - 0.5f) * size().x, (point.y - 0.5f) * size().y}; }

Vec2 Canvas::screenToCanvas(Vec2 point) const { return (point - service<Display>().size() / 2) / scale(); }

Vec2 Canvas::worldToCanvas(Vec2 point, const Camera& camera) const {
  return viewportToCanvas(camera.worldToViewport(point));
}

void Canvas::coverScreen() {
  node().setPosition(service<Display>().area().centre());
  node().setLocalScale({scale(), scale(), 1});
}

void Canvas::onEnable() {
  if (isOutermost()) coverScreen();
  ui().add(*this);
}

} // namespace brixo
