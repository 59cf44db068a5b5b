/*
 * Draws text at a node, and keeps it readable, unmirrored and clear of other labels. Before a
 * frame's labels are drawn, keepApart works in screen pixels, using estimated areas, and leaves
 * each label a cover flag and a lift; draw only applies them. Both use emAt, so the area and the
 * drawn letters agree on the height.
 */
#include "engine/render/WorldLabel.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"

namespace brixo {

REGISTER_COMPONENT(WorldLabel);

namespace {

/// Of the font's figures, against the em; what labels in the world show are mostly numbers.
constexpr float figureWidth = 0.6f;
/// Between two labels that would touch, against the em.
constexpr float gap = 0.1f;

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

} // namespace

// Generous, so that a label out of view is dropped without being laid out.
std::optional<Rect> WorldLabel::localBounds() const {
  // Three bytes of text at size 1 reach 4.8 units each way.
  const float reach = size * 1.2f * static_cast<float>(text.size() + 1);
  return Rect{-reach, -reach, 2 * reach, 2 * reach};
}

float WorldLabel::emAt(const Affine& toScreen) const {
  const float pixels = std::abs(toScreen.stretch().y);
  if (least <= 0 || pixels <= 0) return size;
  // With a least of 0.02, a display 1000 wide and 10 pixels to the unit, the em is at least 2
  // units.
  return std::max(size, least * static_cast<float>(service<Display>().width) / pixels);
}

Rect WorldLabel::screenArea(const Affine& toScreen) const {
  const float em = emAt(toScreen) * std::abs(toScreen.stretch().y);
  const float width = em * (figureWidth * static_cast<float>(text.size()) + 2 * outline);
  const Vec2 middle = toScreen.apply(Vec2{0, 0});
  return {middle.x - width / 2, middle.y - em / 2, width, em};
}

void WorldLabel::keepApart(std::span<const Placed> labels) {
  std::vector<size_t> ranked(labels.size());
  std::iota(ranked.begin(), ranked.end(), size_t{0});
  // Labels that tie in everything keep the order in which they were passed.
  std::ranges::stable_sort(ranked, [&](size_t a, size_t b) {
    const WorldLabel &one = *labels[a].label, &other = *labels[b].label;
    if (one.yields != other.yields) return other.yields;
    return one.order != other.order ? one.order > other.order : one.size > other.size;
  });
  std::vector<Rect> placed;
  for (const size_t index : ranked) {
    WorldLabel& label = *labels[index].label;
    label.lift_ = 0;
    label.covered_ = label.isCoveredAt(labels[index].toScreen);
    // A label that is not drawn takes no room, so others need not rise above it.
    if (label.covered_ || label.text.empty()) continue;
    Rect area = label.screenArea(labels[index].toScreen);
    const float spacing = gap * area.height;
    // A move can run into a label already checked, so the pass repeats until nothing moves. It
    // ends because each move only goes up: a label 20 high that meets one with its top at 120 goes
    // to 122.
    for (bool moved = true; moved;) {
      moved = false;
      for (const Rect& other : placed) {
        if (!overlap(area, other)) continue;
        area.y = other.top() + spacing;
        moved = true;
      }
    }
    const float rise = area.y - label.screenArea(labels[index].toScreen).y;
    // Pixels become units here: a rise of 22 at 10 pixels to the unit is a lift of 2.2.
    label.lift_ = rise / std::abs(labels[index].toScreen.stretch().y);
    placed.push_back(area);
  }
}

bool WorldLabel::isCoveredAt(const Affine& toScreen) const {
  const Ui* overlay = findService<Ui>();
  // The parent's position is tested, not the label's own, which may stand clear of a panel that
  // hides the figure.
  const Ref<Node> owner = node().parent();
  return overlay && owner && overlay->hides(toScreen.apply(node().toLocal(owner->position()).xy()));
}

void WorldLabel::draw(Painter& painter) {
  if (covered_) return;
  const float em = emAt(painter.toScreen());
  painter.transform(Affine::moved({0, lift_}));
  if (painter.toScreen().mirrors()) painter.transform(Affine::scaled(Vec2{-1, 1}));
  const TextStyle style{.size = em,
                        .color = color,
                        .outlineColor = outlineColor,
                        .outline = outline,
                        .align = align,
                        .anchor = anchor,
                        .shrink = maxWidth > 0};
  // The box is shifted so that the node stays at the alignment point: a centred width of 4 runs
  // from -2 to 2.
  painter.drawText(text, style, {-maxWidth * leadingShare(align), 0, maxWidth, 0});
}

} // namespace brixo
