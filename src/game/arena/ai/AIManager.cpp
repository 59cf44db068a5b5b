/*
 * Directs the enemy teams in a running match and stages a hunt in the lobby, with one list of
 * teams and one timer for both. In a match the timer spaces out the chasers. In the lobby it
 * spaces out the hunts, while the steps between follow the isComplete flags of the hunter's
 * states.
 */
#include "game/arena/ai/AIManager.h"

#include <algorithm>

#include "engine/content/Register.h"
#include "game/arena/level/Deck.h"
#include "game/common/DataManager.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(AIManager);

void AIManager::SetUp(Enemies teams) {
  characters = std::move(teams);
  timer = 5;
  state = DemoStep::Waiting;
}

void AIManager::OnStartMatch() {
  matchTimer = 0;
  timer = 5;
}

void AIManager::onUpdate() {
  if (!start) return;
  if (GameFlow::gameState == GameState::RUNNING && GameFlow::Instance()->isStarted) direct();
  if (GameFlow::gameState == GameState::LOBBY && characters.size() >= 2) playDemo(*characters[0], *characters[1]);
}

void AIManager::direct() {
  matchTimer += frameTime();
  timer -= frameTime();
  if (timer > 0) return;
  // After a minute the timer still runs, but nobody is sent any more.
  if (matchTimer < 60) sendChaser();
  timer = rng().range(4.f, 8.f);
}

void AIManager::sendChaser() {
  const auto player = characters.empty() ? nullptr : characters.front()->Player();
  // An empty list ends here too, which keeps begin() + 1 below within range.
  if (!player) return;
  // This reorders the member list itself, and playDemo takes its two teams from the front of that
  // same list.
  std::ranges::stable_sort(characters, {},
                           [&](const auto& team) { return distance(team->position(), player->position()); });
  // The nearest is left to itself.
  const auto sent = std::find_if(characters.begin() + 1, characters.end(), [](auto& team) { return team->isActive; });
  if (sent != characters.end()) (*sent)->SwitchState((*sent)->chaseState);
}

void AIManager::playDemo(AIController& prey, AIController& hunter) {
  switch (state) {
    case DemoStep::Waiting:
      timer -= frameTime();
      if (timer <= 0) beginHunt(prey, hunter);
      break;
    case DemoStep::Hunting:
      if (hunter.huntState.isComplete) endHunt(prey, hunter);
      break;
    case DemoStep::Leaving:
      // The walk is complete when the hunter leaves moveToState, which switches to patrol by
      // itself on arrival.
      if (hunter.moveToState.isComplete) restAfterHunt();
  }
}

void AIManager::beginHunt(AIController& prey, AIController& hunter) {
  Deck colors(DataManager::Instance()->color);
  const auto cast = [&](AIController& team, int weakest, int strongest) {
    team.SetColorTeam(colors.draw());
    // A team that is down keeps its power. Otherwise the hunter, with 7 or more, outranks the prey
    // it is sent after.
    if (team.isActive) team.SetPower(rng().range(weakest, strongest + 1));
  };
  cast(prey, 1, 5);
  // The destination is the origin. ExitState of moveToState sets isComplete, so leaving and
  // re-entering that state would end the walk just set; hence the test before the switch.
  prey.moveToState.SetDestination({});
  if (prey.currentState != &prey.moveToState) prey.SwitchState(prey.moveToState);
  cast(hunter, 7, 10);
  hunter.SwitchState(hunter.huntState);
  state = DemoStep::Hunting;
}

void AIManager::endHunt(AIController& prey, AIController& hunter) {
  prey.SwitchState(prey.patrolState);
  hunter.moveToState.SetDestination(hunter.GetRandomPosition());
  hunter.SwitchState(hunter.moveToState);
  state = DemoStep::Leaving;
  // This rest starts to count only once the hunter's walk is complete.
  timer = rng().range(3.f, 5.f);
}

void AIManager::restAfterHunt() {
  timer -= frameTime();
  // A team above 40 cuts the rest short. Waiting reads the same timer, already run out by then, so
  // the next hunt begins on the following frame.
  if (std::ranges::any_of(characters, [](const auto& team) { return team->totalPower > 40; })) timer = 0;
  if (timer <= 0) state = DemoStep::Waiting;
}

} // namespace brixo::ZAV
