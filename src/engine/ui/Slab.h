#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace brixo {

/// The chunky outlined block of buttons and ribbons: a face with a highlight, on a darker lip, all from one colour.
/// What is on and below its node rides on the face, which sinks while the node's button is held.
class Slab : public Widget {
public:
  Color color = palette::yes;
  /// The height of the lip.
  float lip = 18;
  /// The size of the corners and the outline, against those of a full-size button.
  float detail = 1;

  static constexpr auto fields() { return Fields{FIELD(color), FIELD(lip), FIELD(detail)}; }

  void affect(Surroundings& around) const override;
  bool isSolid() const override { return color.a >= solidAlpha; }
  void draw(Painter& painter, const Rect& area) override;

private:
  float sunk() const;
  float faceLift() const { return lip / 2 - sunk(); }
  Color faceColor() const;

  Picture body_ = Picture::load("Kit/SlabFill");
  Picture rim_ = Picture::load("Kit/SlabRim");
  Picture gleam_ = Picture::load("Kit/Gleam");
};

} // namespace brixo
