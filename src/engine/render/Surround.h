#pragma once

#include "base/Color.h"
#include "base/Vector.h"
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
  /// A tile's side, as a share of the window's shorter side.
  float tileShare = 0.125f;
  /// Where a row of the pattern's motifs lies across its tile, as a share of its height from the bottom.
  float motifRow = 0.25f;
  Color shadow = palette::clear;
  /// As a share of the window's shorter side.
  float shadowShare = 0;

  /// In the window's pixels, with y up; the picture is drawn over it later.
  void paint(Painter& painter, const Frame& frame) const;

private:
  /// Where the tiles of one strip start, in the window's pixels with y up.
  Rect tilingOf(const Rect& strip, Vec2 window, float tile) const;
};

} // namespace brixo
