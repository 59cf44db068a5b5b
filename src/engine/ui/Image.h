#pragma once

#include "engine/render/Picture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"

namespace brixo {

/// A tinted picture in its node's rectangle. One with a border is always nine-sliced over all of it.
class Image : public Widget {
public:
  enum class Fit { Contain, Cover, Stretch, Tile };
  /// The way in which it grows with `fill`. Radial goes clockwise from the top.
  enum class Sweep { Right, Left, Up, Down, Radial };

  Picture picture;
  Color color;
  Fit fit = Fit::Contain;
  /// The size of a border or a tile, against the picture's own.
  float detail = 1;
  /// The share of it that shows.
  float fill = 1;
  Sweep sweep = Sweep::Right;
  /// Whether the world's labels beneath it are put away, as under a panel. A hand that points at something leaves
  /// its number to be read.
  bool covers = true;

  static constexpr auto fields() {
    return Fields{FIELD(picture), FIELD(color), FIELD(fit), FIELD(detail), FIELD(fill), FIELD(sweep), FIELD(covers)};
  }

  Tween fadeTo(float alpha, float seconds) { return tween::member(this, color.a, alpha, seconds); }

  void draw(Painter& painter, const Rect& area) override;
  bool isSolid() const override { return covers && picture && fill > 0 && color.a >= solidAlpha; }

private:
  Rect fitted(const Rect& area) const;
  Rect filledShare() const;
  void drawSlicedBar(Painter& painter, const Rect& area) const;
  void drawSector(Painter& painter, const Rect& area) const;
};

} // namespace brixo
