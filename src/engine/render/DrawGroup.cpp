/*
 * Tints the painter before `drawParts` gets it, so that the colour reaches the parts.
 */
#include "engine/render/DrawGroup.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldDrawing.h"

namespace brixo {

REGISTER_COMPONENT(DrawGroup);

void DrawGroup::draw(Painter& painter) {
  painter.tint(color);
  drawParts(painter, *this);
}

} // namespace brixo
