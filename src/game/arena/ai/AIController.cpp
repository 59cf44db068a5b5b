/*
 * Runs an enemy team: the current state picks a heading and passes it to Move, then the members
 * are led along, and last the countdown of a fallen team goes on. States are members of the
 * controller and are changed through SwitchState.
 */
#include "game/arena/ai/AIController.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/arena/team/TeamRules.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(AIController);

void AIController::Initialize(int id) {
  Controller::Initialize(id);
  despawnTimer = 0;
  SwitchState(patrolState);
}

void AIController::ResetController() {
  Controller::ResetController();
  despawnTimer = 0;
}

void AIController::SetDataLevel(std::vector<Ref<CharacterSpawner>> spawners, const Rect& bounds) {
  characterSpawners = std::move(spawners);
  mapBound = bounds;
}

void AIController::OnDead() {
  // Tested before the base class handles the fall, and a team that is already down does not start
  // its three seconds again.
  if (!hasFallen() && GameFlow::gameMode == GameMode::IO) despawnTimer = 3;
  Controller::OnDead();
}

void AIController::UpdateLogic() {
  if (currentState) currentState->UpdateLogic();
  leadMembers();
  // Zero means that no countdown runs. The second test below catches the one frame in which it
  // runs out, so the team rises once.
  if (despawnTimer <= 0) return;
  despawnTimer -= frameTime();
  if (despawnTimer <= 0) respawn();
}

void AIController::respawn() {
  SwitchState(patrolState);
  rise();
  isInteracting = false;
  node().setPosition(GetRandomPosition());
  // A last power of 10 gives a most of 15 and a draw that starts at 7. The 64-bit product cannot
  // overflow, and a most of 0 or 1 gives 1, as half of it would allow a power of zero.
  const int most = saturate<int>(int64_t{lastPower} * 3 / 2);
  SetPower(most <= 1 ? 1 : rng().range(most / 2, most));
  // Read after the new power is set. Each 200 points of the first member add 1 to the base speed,
  // so the list must not be empty here.
  speed = baseSpeed + static_cast<float>(listCharacter.front()->powerPoint) * 15 / 3000;
}

void AIController::SwitchState(AIState& newState) { AIState::Switch(currentState, newState); }

void AIController::Move(Vec2 heading) {
  // The clamped heading is stored even in a fight, when the team does not advance.
  direction = clampAtEdges(heading, contactBound, mapBound);
  if (!isInteracting) advance(direction);
}

Vec2 AIController::GetRandomPosition() const {
  const Rect view = CameraController::Instance()->GetBounds();
  const float x = rng().chance(0.5) ? rng().range(view.x, mapBound.x) : rng().range(view.right(), mapBound.right());
  const float y = rng().chance(0.5) ? rng().range(view.y, mapBound.y) : rng().range(view.top(), mapBound.top());
  return {x, y};
}

Ref<Controller> AIController::GetTarget() const {
  const auto other = std::ranges::find_if(targets, [this](const auto& team) { return team->teamID != teamID; });
  return other == targets.end() ? nullptr : *other;
}

Ref<Controller> AIController::Player() const {
  const auto player = std::ranges::find_if(targets, [](const auto& team) { return team->teamID == playerID; });
  return player == targets.end() ? nullptr : *player;
}

} // namespace brixo::ZAV
