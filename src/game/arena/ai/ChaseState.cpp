/*
 * Walks up to the player until the two interact ranges meet, then steers by a course that is drawn
 * anew every fraction of a second, and returns to patrol when the time is up or the player is
 * down.
 */
#include "game/arena/ai/ChaseState.h"

#include "base/Random.h"
#include "game/arena/ai/AIController.h"

namespace brixo::ZAV {

void ChaseState::UpdateLogic() {
  const auto player = controller.Player();
  if (!player) return;
  if (!hasArrived) approach(*player);
  // Not an else: the chase begins in the very frame of arrival.
  if (hasArrived) chase(*player);
}

void ChaseState::approach(const Controller& player) {
  controller.moveTowards(player.position());
  hasArrived = distance(controller.position(), player.position()) <= controller.interactRange + player.interactRange;
  if (hasArrived) timer = rng().range(2.f, 4.f);
}

void ChaseState::chase(const Controller& player) {
  timer -= frameTime();
  refreshTimer -= frameTime();
  if (refreshTimer <= 0) aim(player);
  controller.Move(direction);
  if (timer <= 0 || !player.isActive) controller.SwitchState(controller.patrolState);
}

void ChaseState::aim(const Controller& player) {
  const bool isOutmatched = player.totalPower >= controller.totalPower;
  // Equal power counts as outmatched, and the team then takes the player's own heading.
  const Vec2 course = isOutmatched ? player.direction : player.position() - controller.position();
  refreshTimer = rng().range(0.3f, isOutmatched ? 0.5f : 0.8f);
  // Up to 50 degrees to either side keep the course from being exact.
  direction = Vec2::atAngle(course.normalized().angle() + static_cast<float>(rng().range(-50, 50)));
}

} // namespace brixo::ZAV
