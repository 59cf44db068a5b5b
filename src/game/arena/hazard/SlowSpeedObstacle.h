#pragma once

#include "base/Event.h"
#include "engine/render/Sprite.h"
#include "game/arena/hazard/MapObject.h"

namespace brixo::ZAV {

/// Slows the first team that runs into it, and then needs a while to recover.
class SlowSpeedObstacle : public MapObject {
public:
  static constexpr auto fields() { return Fields{FIELD(timeRecovery), FIELD(look)}; }

  void Initialize(LevelController& levelController) override;

private:
  void onUpdate() override;
  bool isActive() const { return timer <= 0; }

  float timeRecovery = 10;
  /// Faint while it recovers.
  Ref<Sprite> look;
  float timer = 0;
  Subscription contact;
};

} // namespace brixo::ZAV
