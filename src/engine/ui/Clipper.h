#pragma once

#include "engine/ui/Widget.h"

namespace brixo {

/// Cuts what is on and below its node to the node's rectangle, for drawing and for presses.
class Clipper : public Widget {
public:
  void affect(Surroundings& around) const override;
};

} // namespace brixo
