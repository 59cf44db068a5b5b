#pragma once

#include "engine/scene/Component.h"

namespace brixo::ZAV {

class AIController;

/// Where an enemy team starts.
class AISpawner : public Component {
public:
  AIController& SpawnAI() const;
};

} // namespace brixo::ZAV
