#pragma once

#include "base/Color.h"
#include "engine/render/Picture.h"

namespace brixo {

class Frame;
class Painter;

/// What a window shows where its shape leaves room around the picture: a ground, a pattern tiled over it from the
/// window's middle, and the soft shadow that the picture casts on it.
struct Surround {
  Color ground = palette::ink;
  /// None: the ground alone.
  Picture pattern;
  Color patternColor = palette::white;
  /// A tile's side, as a share of the window's height.
  float tileShare = 0.125f;
  Color shadow = palette::clear;
  /// As a share of the window's height.
  float shadowShare = 0;

  /// In the window's pixels, with y up; the picture is drawn over it later.
  void paint(Painter& painter, const Frame& frame) const;
};

} // namespace brixo
