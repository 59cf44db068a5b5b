/*
 * Scales the canvas before drawing the world's subtree, so at zoom 100 a figure 2 units wide
 * covers 200.
 */
#include "engine/ui/Showcase.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldDrawing.h"

namespace brixo {

REGISTER_COMPONENT(Showcase);

void Showcase::draw(Painter& painter, const Rect&) {
  painter.transform(Affine::scaled(zoom));
  drawSubtree(painter, node());
}

} // namespace brixo
