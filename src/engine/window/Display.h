#pragma once

#include <algorithm>

#include "base/Vector.h"

namespace brixo {

/// The screen as the game sees it: the portrait picture inside the window, in pixels from the bottom left.
struct Display {
  /// The pixels along each edge that a notch or a system bar covers.
  struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  int width = 540;
  int height = 960;
  Insets unsafe;
  float dpi = 240;
  /// Frames a second; 0 or less leaves the pace to the monitor.
  int targetFrameRate = 60;
  bool verticalSync = true;

  Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  Rect area() const { return {0, 0, size().x, size().y}; }
  /// The width of the largest 9:16 picture that fits the screen, the shape that the layouts are drawn for. Strips kept
  /// for the interface, such as the banner's, are shares of it, so that they match the canvases on a wider screen.
  float layoutWidth() const { return std::min(size().x, size().y * 9 / 16); }
  Rect safeArea() const {
    return {unsafe.left, unsafe.bottom, size().x - unsafe.left - unsafe.right, size().y - unsafe.top - unsafe.bottom};
  }
};

} // namespace brixo
