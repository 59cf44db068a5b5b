/*
 * Centres a picture in a window and converts points between the two. Both conversions flip y about
 * the picture's bottom edge, because the window counts down and the display up.
 */
#include "engine/window/Frame.h"

#include <algorithm>

namespace brixo {

Frame Frame::whole(int width, int height) {
  Frame frame;
  frame.windowWidth_ = width;
  frame.windowHeight_ = height;
  frame.picture_ = {0, 0, width, height};
  return frame;
}

Frame Frame::within(int width, int height) {
  Frame frame = whole(width, height);
  // A 1920x1080 window gives 1080 * 3 / 4 = 810 by 1080, starting at x = 555. Even an empty window
  // gets a picture of one pixel.
  const int shownWidth = std::max(std::min(width, height * 3 / 4), 1);
  const int shownHeight = std::max(std::min(height, width * 21 / 9), 1);
  frame.picture_ = {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
  return frame;
}

std::array<PixelArea, 4> Frame::margins() const {
  const int right = picture_.x + picture_.width, bottom = picture_.y + picture_.height;
  // The side strips take the window's full height and the others only the picture's width, so
  // corners are not covered twice.
  return {PixelArea{0, 0, picture_.x, windowHeight_}, PixelArea{right, 0, windowWidth_ - right, windowHeight_},
          PixelArea{picture_.x, 0, picture_.width, picture_.y},
          PixelArea{picture_.x, bottom, picture_.width, windowHeight_ - bottom}};
}

Vec2 Frame::toDisplay(Vec2 fromTopLeft) const {
  return {fromTopLeft.x - static_cast<float>(picture_.x),
          static_cast<float>(picture_.y + picture_.height) - fromTopLeft.y};
}

Vec2 Frame::toWindow(Vec2 onDisplay) const {
  return {onDisplay.x + static_cast<float>(picture_.x), static_cast<float>(picture_.y + picture_.height) - onDisplay.y};
}

} // namespace brixo
