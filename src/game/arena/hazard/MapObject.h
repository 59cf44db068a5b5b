#pragma once

#include "engine/scene/Component.h"

namespace brixo::ZAV {

class LevelController;

/// A hazard that is part of a map.
class MapObject : public Component {
public:
  virtual void Initialize(LevelController& levelController) = 0;
};

} // namespace brixo::ZAV
