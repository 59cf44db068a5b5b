#include "engine/render/WorldLabel.h"

#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/ui/Ui.h"

namespace brixo {

REGISTER_COMPONENT(WorldLabel);

// Generous, so that a label out of view is dropped without being laid out.
std::optional<Rect> WorldLabel::localBounds() const {
  const float reach = size * 1.2f * static_cast<float>(text.size() + 1);
  return Rect{-reach, -reach, 2 * reach, 2 * reach};
}

bool WorldLabel::isCovered(const Painter& painter) const {
  const Ui* overlay = findService<Ui>();
  const Ref<Node> owner = node().parent();
  return overlay && owner && overlay->hides(painter.toScreen().apply(node().toLocal(owner->position()).xy()));
}

void WorldLabel::draw(Painter& painter) {
  if (isCovered(painter)) return;
  if (painter.toScreen().mirrors()) painter.transform(Affine::scaled(Vec2{-1, 1}));
  const TextStyle style{.size = size,
                        .color = color,
                        .outlineColor = outlineColor,
                        .outline = outline,
                        .align = align,
                        .anchor = anchor,
                        .shrink = maxWidth > 0};
  painter.drawText(text, style, {-maxWidth * leadingShare(align), 0, maxWidth, 0});
}

} // namespace brixo
