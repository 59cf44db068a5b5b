#pragma once

#include "base/Color.h"
#include "base/Fields.h"

namespace brixo {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

/// The share of the spare room that goes before the text.
constexpr float leadingShare(TextAlign align) { return static_cast<float>(align) / 2; }
constexpr float leadingShare(TextAnchor anchor) { return static_cast<float>(anchor) / 2; }

/// How a text is lettered. The defaults are the game's look: white, with a dark outline that drops a little.
struct TextStyle {
  /// The height of the em, in the units of the space the text is drawn in.
  float size = 48;
  Color color{1, 1, 1, 1};
  Color outlineColor = palette::ink;
  /// The outline's thickness, as a share of the size; 0 gives plain letters without a drop.
  float outline = 0.1f;
  /// How much further down the outline reaches, as a share of the size.
  float drop = 0.07f;
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  /// From one baseline to the next, as a share of the size.
  float lineSpacing = 1.2f;
  /// Breaks lines at the width of the box.
  bool wrap = false;
  /// Makes the letters smaller until the text fits its box.
  bool shrink = false;

  static constexpr auto fields() {
    return Fields{FIELD(size),  FIELD(color),  FIELD(outlineColor), FIELD(outline), FIELD(drop),
                  FIELD(align), FIELD(anchor), FIELD(lineSpacing),  FIELD(wrap),    FIELD(shrink)};
  }
};

} // namespace brixo
