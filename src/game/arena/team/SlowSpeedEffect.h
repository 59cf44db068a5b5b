#pragma once

#include "engine/scene/Ref.h"
#include "game/arena/team/Effect.h"

namespace brixo::ZAV {

/// Halves a team's speed for three seconds.
class SlowSpeedEffect : public Effect {
public:
  using Effect::Effect;

  void StartEffect(Controller& team) override;
  void RunEffect(Controller& team) override;
  void Stop() override;

private:
  Ref<Controller> controller;
  float timer = 0;
};

} // namespace brixo::ZAV
