#pragma once

#include "engine/ui/Widget.h"

namespace brixo {

/// Swallows the presses on its node's rectangle. Pictures and labels alone let them through.
class Blocker : public Widget {
public:
  bool takesPresses() const override { return true; }
};

} // namespace brixo
