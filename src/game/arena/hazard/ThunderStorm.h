#pragma once

#include "game/arena/hazard/ThunderStrike.h"

namespace brixo::ZAV {

/// Bursts of lightning at random places in view, with long pauses between them.
class ThunderStorm : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(thunderStrikeObj), FIELD(thunderStrikes), FIELD(thunderAmount)};
  }

  /// Makes the strikes that are missing.
  void Initialize();
  void ResetStorm();

private:
  void onCreate() override { Initialize(); }
  void onDisable() override;
  void onUpdate() override;

  Ref<ThunderStrike> thunderStrikeObj;
  std::vector<Ref<ThunderStrike>> thunderStrikes;
  int thunderAmount = 5;
  /// A burst goes on while none of it is left.
  float idleTimer = 5;
  float spawnRateTimer = 0;
  /// The next strike of the burst.
  size_t index = 0;
};

} // namespace brixo::ZAV
