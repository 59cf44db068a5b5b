#pragma once

#include "engine/ui/Widget.h"

namespace brixo {

/// Draws the figures, sprites and particles below its node on the canvas, with their origin at the node.
class Showcase : public Widget {
public:
  /// Canvas units to one unit of the world.
  float zoom = 100;

  static constexpr auto fields() { return Fields{FIELD(zoom)}; }

  void draw(Painter& painter, const Rect& area) override;
};

} // namespace brixo
