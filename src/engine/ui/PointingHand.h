#pragma once

#include "engine/ui/Widget.h"

namespace brixo {

/// A hand drawn on its node, whose fingertip is at the node's origin. Where its body would reach into the strip at the
/// bottom of the screen that is kept for the banner, it turns over and points down at the same place from above.
class PointingHand : public Widget {
public:
  /// The canvas units at the bottom of the screen that it keeps out of.
  float floor = 0;

  static constexpr auto fields() { return Fields{FIELD(floor)}; }

  void affect(Surroundings& around) const override;
};

} // namespace brixo
