/*
 * Measures and draws text with an optional icon before it. measure resizes the node's box to the
 * text, and draw later works within the padded area. Both set aside the same iconRoom, so the
 * measured size matches what is drawn.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Box.h"

namespace brixo {

REGISTER_COMPONENT(Label);

namespace {

/// Between the icon and the text, as a share of the size.
constexpr float iconGap = 0.3f;

float shareBefore(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }

} // namespace

void Label::measure() {
  const Ref<Box> box = fit ? node().find<Box>() : Ref<Box>{};
  if (!box) return;
  TextStyle whole = *this;
  // With shrinking off, the box is sized for the text at its full size.
  whole.shrink = false;
  const float width = wrap ? padding.inside(area()).width - iconRoom() : 0;
  const Vec2 needed = TextLayout(text, whole, {0, 0, width, 0}).size() + padding.total() + Vec2{iconRoom() + 1, 1};
  const float height = maxHeight > 0 ? std::min(needed.y, maxHeight) : needed.y;
  box->fit(wrap ? Vec2{box->size.x, height} : Vec2{needed.x, box->size.y});
}

void Label::draw(Painter& painter, const Rect& area) {
  if (icon)
    drawWithIcon(painter, padding.inside(area));
  else
    painter.drawText(text, *this, padding.inside(area));
}

Vec2 Label::iconSize() const { return icon ? icon.size() * (size * iconScale / icon.size().y) : Vec2{}; }

float Label::iconRoom() const { return iconSize().x + (icon && !text.empty() ? size * iconGap : 0); }

void Label::drawWithIcon(Painter& painter, const Rect& room) const {
  const TextLayout lettering(text, *this, Margins{.left = iconRoom()}.inside(room));
  // With a room of 200, an iconRoom of 40 and text 100 wide, 60 is spare: centred, the icon starts
  // at 30 and the text at 70.
  const float spare = room.width - iconRoom() - lettering.size().x;
  const Vec2 extent = iconSize();
  painter.draw(icon, {room.x + spare * shareBefore(align), room.centre().y - extent.y / 2, extent.x, extent.y},
               {1, 1, 1, color.a});
  painter.drawText(lettering);
}

} // namespace brixo
