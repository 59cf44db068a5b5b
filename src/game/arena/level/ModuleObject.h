#pragma once

#include "game/arena/level/MapParts.h"

namespace brixo::ZAV {

/// A square of 100 x 100. Four make a survival map.
class ModuleObject : public MapParts {
public:
  static constexpr float side = 100;
};

} // namespace brixo::ZAV
