#pragma once

#include <span>
#include <string>

#include "base/Fields.h"
#include "engine/render/Affine.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextStyle.h"

namespace brixo {

/// A text in the world, such as the power above a figure. It never reads mirrored, whichever way its node faces, it
/// is not drawn while what it stands over is under a panel or a button, to which it would seem to belong, and it
/// rises above the labels that it would run into.
class WorldLabel : public Drawable {
public:
  std::string text;
  /// The height of the em, in world units.
  float size = 1;
  Color color = TextStyle().color;
  Color outlineColor = TextStyle().outlineColor;
  float outline = TextStyle().outline;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  /// A longer text shrinks to this many units; 0 sets no limit.
  float maxWidth = 0;
  /// The least height of the em on the screen, as a share of the screen's width, however far the camera draws back;
  /// 0 sets none.
  float least = 0;
  /// Rises above every label that does not, whatever the orders: the label of something carried, so that what stands
  /// still keeps its number in place.
  bool yields = false;

  static constexpr auto fields() {
    return Drawable::fields() + Fields{FIELD(text),    FIELD(size),  FIELD(color),  FIELD(outlineColor),
                                       FIELD(outline), FIELD(align), FIELD(anchor), FIELD(maxWidth),
                                       FIELD(least),   FIELD(yields)};
  }

  /// A label about to be drawn, and the placement that takes its space to the screen.
  struct Placed {
    WorldLabel* label;
    Affine toScreen;
  };
  /// Lifts each label just above those that it would overlap on the screen. A label that does not yield keeps its
  /// place before one that does, then one of a higher `order`, and of two with the same order the larger one.
  static void keepApart(std::span<const Placed> labels);

  void draw(Painter& painter) override;
  std::optional<Rect> localBounds() const override;

private:
  bool isCoveredAt(const Affine& toScreen) const;
  /// Where it is drawn, in screen pixels, before any lift.
  Rect screenArea(const Affine& toScreen) const;
  /// The height of the em in world units, as drawn through that placement.
  float emAt(const Affine& toScreen) const;

  bool covered_ = false;
  /// In its own units, up from its node.
  float lift_ = 0;
};

} // namespace brixo
