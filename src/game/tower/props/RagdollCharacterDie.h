#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace brixo::Treasure {

/// For a fighter that falls apart: a detector that its area touches gives way a moment later.
class RagdollCharacterDie : public Component {
public:
  /// The layer "Detector".
  static constexpr int detectorLayer = 14;

private:
  void onEnable() override;
  void onDisable() override;

  Subscription touched_;
  Task triggerRoutine;
};

} // namespace brixo::Treasure
