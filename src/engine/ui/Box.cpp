/*
 * Works out rectangles from anchors and moves nodes along with them. span() takes the anchored
 * part of the cell or of the parent's rectangle, less the inset; area() adds the size and places
 * the result around the pivot. Both are computed anew at each call, climbing the parents through
 * areaOf(). Only `anchorPoint` is remembered, so that followAnchor() can tell how far the anchor
 * has moved.
 */
#include "engine/ui/Box.h"

#include <string_view>
#include <vector>

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"

namespace brixo {

REGISTER_COMPONENT(Box);

namespace {

struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

constexpr NamedAnchor namedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"topLeft", {{0, 1}, {0, 1}}},
    {"topRight", {{1, 1}, {1, 1}}},           {"bottomLeft", {{0, 0}, {0, 0}}},
    {"bottomRight", {{1, 0}, {1, 0}}},        {"topEdge", {{0, 1}, {1, 1}}},
    {"bottomEdge", {{0, 0}, {1, 0}}},         {"leftEdge", {{0, 0}, {0, 1}}},
    {"rightEdge", {{1, 0}, {1, 1}}},          {"wide", {{0, 0.5f}, {1, 0.5f}}},
    {"tall", {{0.5f, 0}, {0.5f, 1}}},         {"fill", {{0, 0}, {1, 1}}},
};

Vec2 pointOf(const Rect& area, Vec2 share) { return {area.x + area.width * share.x, area.y + area.height * share.y}; }

} // namespace

Anchor Anchor::fromContent(const ContentReader& reader) {
  if (reader.isArray()) {
    const auto shares = reader.as<std::vector<float>>();
    if (shares.size() != 2 && shares.size() != 4) reader.fail("expected two or four numbers");
    // Of two numbers the last two are also the first two, so min equals max and the anchor is a
    // point.
    return {{shares[0], shares[1]}, {shares[shares.size() - 2], shares.back()}};
  }
  const auto name = reader.as<std::string>();
  for (const NamedAnchor& named : namedAnchors)
    if (named.name == name) return named.anchor;
  reader.fail("unknown anchor \"" + name + "\"");
}

// A canvas inside another does not count here: without a box, its node takes the parent's
// rectangle. With nothing found up to the root, the result is empty.
Rect Box::areaOf(const Node& node) {
  if (const auto box = node.find<Box>()) return box->area();
  if (const auto canvas = node.find<Canvas>(); canvas && canvas->isOutermost()) return canvas->area();
  return node.parent() ? areaOf(*node.parent()) : Rect{};
}

Rect Box::area() const {
  const Rect spanned = span();
  // A box on "topEdge" of a parent 1000 wide, with size {0, 80} and no inset, measures 1000 by 80.
  // With the pivot in the middle its area is {-500, -40, 1000, 80}.
  const Vec2 extent{spanned.width + size.x, spanned.height + size.y};
  return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

Vec2 Box::position() const { return node().localPosition().xy() - anchorPoint; }

void Box::setPosition(Vec2 position) { node().setLocalPosition({anchorPoint + position, node().localPosition().z}); }

Tween Box::slideTo(Vec2 target, float seconds) {
  return tween::property(
      this, [this] { return position(); }, [this](Vec2 next) { setPosition(next); }, target, seconds);
}

void Box::fit(Vec2 wanted) {
  if (anchor.min.x == anchor.max.x) size.x = wanted.x;
  if (anchor.min.y == anchor.max.y) size.y = wanted.y;
}

void Box::followAnchor() {
  const Vec2 point = pointOf(span(), pivot);
  if (point == anchorPoint) return;
  // Must be read before `anchorPoint` changes, since position() subtracts it. A node at x = 130
  // with its anchor at 100 has the offset 30; when the anchor goes to 150, the node goes to 180.
  const Vec2 offset = position();
  anchorPoint = point;
  setPosition(offset);
}

Rect Box::span() const {
  const Rect around = cell_ ? *cell_ : node().parent() ? areaOf(*node().parent()) : Rect{};
  const Vec2 low = pointOf(around, anchor.min);
  const Vec2 high = pointOf(around, anchor.max);
  return inset.inside(Rect::between(low, high));
}

} // namespace brixo
