#pragma once

#include <string>

#include "base/Fields.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextStyle.h"

namespace brixo {

/// A text in the world, such as the power above a figure. It never reads mirrored, whichever way its node faces, and
/// it is not drawn while what it stands over is under a panel or a button, to which it would seem to belong.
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

  static constexpr auto fields() {
    return Drawable::fields() + Fields{FIELD(text),    FIELD(size),  FIELD(color),  FIELD(outlineColor),
                                       FIELD(outline), FIELD(align), FIELD(anchor), FIELD(maxWidth)};
  }

  void draw(Painter& painter) override;
  std::optional<Rect> localBounds() const override;

private:
  bool isCovered(const Painter& painter) const;
};

} // namespace brixo
