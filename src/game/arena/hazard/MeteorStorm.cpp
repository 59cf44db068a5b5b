/*
 * Fills a pool with copies of one meteor and sets some of it off in waves. The storm steps the
 * meteors itself, so they stand still while the match isn't running.
 */
#include "game/arena/hazard/MeteorStorm.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(MeteorStorm);

void MeteorStorm::Initialize() {
  while (std::ssize(meteors) < amount) {
    meteors.emplace_back(copyOf(meteorOrigin, {.parent = node(), .shown = false}))->Initialize();
  }
}

void MeteorStorm::onDisable() {
  for (const auto& meteor : meteors) meteor->Deactive();
}

void MeteorStorm::onUpdate() {
  if (GameFlow::gameState != GameState::RUNNING) return;
  timer -= frameTime();
  if (timer <= 0) startWave();
  for (const auto& meteor : meteors) meteor->step();
}

void MeteorStorm::startWave() {
  timer = 5;
  float delay = 0;
  // The second bound is drawn anew on each pass. With an amount of 5, 0 to 2 pass whatever is
  // drawn, and 3 needs a draw above 3.
  for (int i = 0; i < amount && i < rng().range(3, amount); ++i) {
    meteors[i]->Active(delay);
    delay += rng().range(0.2f, 0.4f);
  }
}

} // namespace brixo::ZAV
