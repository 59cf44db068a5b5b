#pragma once

#include <optional>

#include "base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Margins.h"

namespace brixo {

/// The part of its parent that a box holds on to, in shares from the bottom left: a point, a line or an area.
/// In content: a name ("topLeft", "fill", "bottomEdge"), [x, y] or [minX, minY, maxX, maxY].
struct Anchor {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};

  static Anchor fromContent(const ContentReader& reader);
};

/// A node's rectangle on a canvas, with y up. A node without a box has its parent's rectangle.
///
/// The position written in content counts from the anchor. The box then moves its node by as much as the anchor
/// moves and no more, so the node can be moved, scaled, turned and tweened like any other.
class Box : public Component {
public:
  Anchor anchor;
  /// Added to what the anchor spans.
  Vec2 size;
  /// Taken off what the anchor spans.
  Margins inset;
  /// The point of the rectangle at which the node stands.
  Vec2 pivot{0.5f, 0.5f};

  static constexpr auto fields() {
    return Fields{FIELD(anchor), FIELD(size), FIELD(inset), FIELD(pivot), FIELD(anchorPoint)};
  }

  /// The rectangle of any node on a canvas, in the node's own space.
  static Rect areaOf(const Node& node);
  Rect area() const;

  /// Where the node stands, from its anchor.
  Vec2 position() const;
  void setPosition(Vec2 position);
  Tween slideTo(Vec2 position, float seconds);

  /// Changes `size` so that the rectangle measures `wanted` along each axis on which the anchor is a point.
  void fit(Vec2 wanted);
  /// A layout gives each child a cell, to which the child anchors in place of the parent's rectangle.
  void setCell(std::optional<Rect> cell) { cell_ = cell; }
  /// Moves the node after its anchor. Happens when it is shown, and at the end of every frame.
  void followAnchor();

protected:
  void onEnable() override { followAnchor(); }

private:
  Rect span() const;

  /// Where in the parent's space the anchor was last seen. A field, so that a copy of a placed box stays in place.
  Vec2 anchorPoint;
  std::optional<Rect> cell_;
};

} // namespace brixo
