#pragma once

#include "engine/scene/Component.h"

namespace brixo::Treasure {

/// The root of a landscape behind the towers.
class CastleTheme : public Component {
public:
  void Initialize() {}
};

} // namespace brixo::Treasure
