/*
 * Takes its targets when a match starts, then counts down between shots while it is on screen and
 * fires a copy of its projectile at a team in range.
 */
#include "game/arena/hazard/EaterFlower.h"

#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/arena/CameraController.h"
#include "game/arena/level/LevelController.h"
#include "game/common/AudioManager.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(EaterFlower);

void EaterFlower::Initialize(LevelController& levelController) {
  // The level is captured by reference, so it must outlive this subscription.
  matchStarted = GameFlow::onMatchStart.subscribe([this, &levelController] { targets = levelController.allPlayer; });
}

void EaterFlower::onUpdate() {
  if (GameFlow::gameState != GameState::RUNNING) return;
  if (!CameraController::Instance()->CheckVisibleOnCamera(node().position().xy())) return;
  fireRate -= frameTime();
  // With nobody in reach the timer stays run out, so the first team to come near is shot at
  // without a wait.
  if (fireRate > 0) return;
  if (const Vec2 direction = aim(); direction != Vec2{}) fire(direction);
}

Vec2 EaterFlower::aim() const {
  // The order of the list decides, not the distance.
  for (const auto& team : targets) {
    if (!team || !team->isActive) continue;
    const Vec2 way = team->position() - node().position().xy();
    if (way.length() <= range) return way.normalized();
  }
  return {};
}

void EaterFlower::fire(Vec2 direction) {
  const float side = direction.x < 0 ? -1 : 1;
  // The head starts narrow and tall and springs back to its normal size; a negative x scale
  // mirrors it to the left.
  head->setLocalScale({0.7f * side, 1.25f, 1});
  tween::scale(head, {side, 1, 1}, 0.35f).ease(Ease::BackOut);
  copyOf(projectile, {.parent = node(), .position = firePoint->position()}).Active(direction);
  playSound("Spit", 0.6f, 0, node());
  fireRate = 0.5f;
}

} // namespace brixo::ZAV
