#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Margins.h"
#include "engine/ui/Widget.h"

namespace brixo {

/// Lettering in its node's rectangle, with the fields of a text style. It shrinks to fit unless told not to.
class Label : public Widget, public TextStyle {
public:
  std::string text;
  /// Stands before the text and is aligned with it as one, or stands alone.
  Picture icon;
  /// The icon's height, as a share of the size.
  float iconScale = 1.3f;
  Margins padding;
  /// Sizes its box to the text: the height if it wraps, else the width.
  bool fit = false;
  /// The most that `fit` gives a wrapping text, which then shrinks; 0 for no limit.
  float maxHeight = 0;

  static constexpr auto fields() {
    return Fields{FIELD(text), FIELD(icon), FIELD(iconScale), FIELD(padding), FIELD(fit), FIELD(maxHeight)} +
           TextStyle::fields();
  }

  Label() { shrink = true; }

  void measure() override;
  void draw(Painter& painter, const Rect& area) override;

private:
  Vec2 iconSize() const;
  /// The width that the icon takes from the text.
  float iconRoom() const;
  void drawWithIcon(Painter& painter, const Rect& room) const;
};

} // namespace brixo
