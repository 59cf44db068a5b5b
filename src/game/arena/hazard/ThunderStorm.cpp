/*
 * Two timers drive a pool of strikes: one counts the pause between bursts, the other the gap
 * between strikes. A burst runs through the pool in order, and ends when the index wraps to 0.
 */
#include "game/arena/hazard/ThunderStorm.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/arena/hazard/Contact.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(ThunderStorm);

void ThunderStorm::Initialize() {
  while (std::ssize(thunderStrikes) < thunderAmount) {
    thunderStrikes.emplace_back(copyOf(thunderStrikeObj, {.parent = node(), .shown = false}))->Initialize();
  }
}

void ThunderStorm::ResetStorm() {
  idleTimer = 5;
  spawnRateTimer = 0;
  index = 0;
}

void ThunderStorm::onDisable() {
  for (const auto& strike : thunderStrikes) strike->Deactive();
}

void ThunderStorm::onUpdate() {
  // With an empty pool the modulo below would divide by zero.
  if (GameFlow::gameState != GameState::RUNNING || thunderStrikes.empty()) return;
  idleTimer -= frameTime();
  if (idleTimer > 0) return;
  spawnRateTimer -= frameTime();
  if (spawnRateTimer > 0) return;
  thunderStrikes[index]->node().setPosition(randomPointInView(1));
  thunderStrikes[index]->Active();
  // This timer stands still during the pause, so the next burst opens 0.2 to 0.5 seconds after the
  // pause is over.
  spawnRateTimer = rng().range(0.2f, 0.5f);
  index = (index + 1) % thunderStrikes.size();
  if (index == 0) idleTimer = rng().range(10.f, 15.f);
}

} // namespace brixo::ZAV
