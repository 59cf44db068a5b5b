#pragma once

#include <array>

#include "base/Vector.h"
#include "engine/render/Bitmap.h"

namespace brixo {

/// Where the game's picture lies in a window of any shape. The screens are laid out for an upright phone, from 9:21
/// to 3:4, so the picture is the largest such shape that the window holds, in its middle; the rest of the window is
/// backdrop, where a press touches nothing.
class Frame {
public:
  /// The picture fills the window, whatever its shape.
  static Frame whole(int width, int height);
  /// The picture is the largest between 9:21 and 3:4 that the window holds.
  static Frame within(int width, int height);

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  /// In the window's pixels from its top left.
  const PixelArea& picture() const { return picture_; }
  bool fillsWindow() const { return picture_ == PixelArea{0, 0, windowWidth_, windowHeight_}; }
  /// The strips of the window beside the picture, left, right, above and below, in its pixels from the top left. Those
  /// that the picture leaves no room for are empty.
  std::array<PixelArea, 4> margins() const;

  /// A point of the window, in its pixels from the top left, as the display counts it: from the picture's bottom left.
  Vec2 toDisplay(Vec2 fromTopLeft) const;
  /// The other way.
  Vec2 toWindow(Vec2 onDisplay) const;

  bool operator==(const Frame&) const = default;

private:
  int windowWidth_ = 0, windowHeight_ = 0;
  PixelArea picture_;
};

} // namespace brixo
