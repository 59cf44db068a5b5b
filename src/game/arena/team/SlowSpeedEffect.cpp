/*
 * Slows a team by setting its speed afresh each frame, until its timer runs out and the full speed
 * returns.
 */
#include "game/arena/team/SlowSpeedEffect.h"

#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

void SlowSpeedEffect::StartEffect(Controller& team) {
  controller = team;
  timer = 3;
}

void SlowSpeedEffect::RunEffect(Controller& team) {
  timer -= frameTime();
  if (timer <= 0) return Stop();
  // Starting from `GetSpeed` keeps the halving from compounding, and overrules a formation update
  // that has restored full speed.
  team.speed = team.GetSpeed() / 2;
}

void SlowSpeedEffect::Stop() {
  controller->speed = controller->GetSpeed();
  controller->RemoveEffect(*this);
}

} // namespace brixo::ZAV
