/*
 * Runs a team frame by frame and keeps its units in line with its power. While teams may act, a
 * frame looks for a fight, runs the effects, steers through `UpdateLogic` and then measures the
 * bounds that the next frame's checks read. A change of power by an ally, a hazard or `SetPower`
 * ends in `UpdateTeamPower`, which rebuilds the units, their places and the label. What is
 * scheduled hangs on `life`, which `ResetController` renews.
 */
#include "game/arena/team/Controller.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/content/Register.h"
#include "engine/time/Scheduler.h"
#include "game/arena/Cues.h"
#include "game/arena/team/Effect.h"
#include "game/arena/team/Recomposition.h"
#include "game/arena/team/TeamRules.h"
#include "game/arena/unit/CharacterContainerSO.h"
#include "game/arena/unit/CharacterFactory.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {
namespace {

/// A fight that never resolves lets its teams go after this long.
constexpr float longestFight = 3;

bool teamsAct() {
  return GameFlow::gameState == GameState::LOBBY ||
         (GameFlow::gameState == GameState::RUNNING && GameFlow::Instance()->isStarted);
}

} // namespace

REGISTER_COMPONENT(Controller);

// The reset comes first, since it finds the collider that `rise` enables and empties the list that
// the first unit goes into. The bounds come after that, as they are measured from the members.
void Controller::Initialize(int id) {
  teamID = id;
  node().show();
  Controller::ResetController();
  highestLevel = totalPower = lastPower = 1;
  Character& first = CharacterFactory::SpawnCharacter(*characterContainer().container.front(), position());
  first.join(*this);
  listCharacter = {first};
  isInteracting = false;
  // The subscription outlasts `ResetController`, so a team that is initialized again keeps the one
  // it has.
  if (!paused) paused = GameFlow::onPause.subscribe([this] { standStill(); });
  rise();
  UpdateDisplay();
  UpdateBound();
  speed = baseSpeed;
  interactRange = 3;
}

void Controller::ResetController() {
  life.renew();
  stopRoutines();
  boundCollider = node().get<Area>();
  // The callback that ends a shield hangs on the old lifetime, so the flag has to be cleared here
  // or it would stay set.
  isInvincible = isFear = false;
  direction = {};
  listCharacter.clear();
  effects.clear();
  targets.clear();
}

void Controller::rise() {
  isActive = true;
  fallen = false;
  boundCollider->setEnabled(true);
}

void Controller::retire() {
  isActive = false;
  fallen = true;
  boundCollider->setEnabled(false);
  powerText->text.clear();
}

void Controller::OnDead() {
  // Defeat is announced once per life. `rise` clears the flag again.
  if (fallen) return;
  retire();
  // The list is emptied before the members are freed. After a lost fight the winner has already
  // taken them, and the loop finds nobody.
  for (const auto& member : std::exchange(listCharacter, {})) member->FreeDom();
  onTeamDefeated.raise(teamID);
}

void Controller::SetColorTeam(Color color) {
  colorTeam = color;
  powerText->color = legible(color);
  for (const auto& member : listCharacter) member->SetColor(color);
}

void Controller::Delay(float duration, std::function<void()> onComplete) {
  startRoutine(countDown(duration, std::move(onComplete)));
}

void Controller::shield(float seconds) {
  isInvincible = true;
  scheduler().after(life, seconds, [this] { isInvincible = false; });
}

// An inactive team still gets here, so a loser's units keep moving until the handover. Effects run
// before `UpdateLogic`, so a changed speed counts in the same frame's movement.
void Controller::onUpdate() {
  if (!teamsAct()) return;
  if (isActive) {
    HandleInteract();
    playFootsteps();
  }
  runEffects();
  limitFightTime();
  UpdateLogic();
  UpdateBound();
}

void Controller::playFootsteps() {
  // The timer rests while the team stands. A fresh one is at 0, so the first step sounds at once.
  if (direction.length() <= 0.01f) return;
  footStepTimer -= frameTime();
  if (footStepTimer > 0) return;
  playOneOf({"FootStep1", "FootStep2", "FootStep3"}, node(), 0.3f);
  footStepTimer = 0.3f;
}

// The copy also shares ownership, so an effect that removes itself stays alive until its own call
// has returned.
void Controller::runEffects() {
  // Over a copy: an effect that ends takes itself off the list.
  for (const auto& effect : std::vector(effects)) effect->RunEffect(*this);
}

void Controller::limitFightTime() {
  timer = isInteracting ? timer + frameTime() : 0;
  // This frees the winner if the hit does not come. A loser stays out, because `isActive` is still
  // false.
  if (timer > longestFight) isInteracting = false;
}

void Controller::leadMembers() {
  for (const auto& member : listCharacter) member->UpdateLogic();
}

void Controller::standStill() {
  for (const auto& member : listCharacter) member->MovementAnimation({}, false);
}

Ref<Character> Controller::GetHighestPowerCharacter(const Characters& units) {
  const auto best = std::ranges::max_element(units, {}, powerOf);
  return best == units.end() ? nullptr : *best;
}

float Controller::GetSpeed() const {
  const auto strongest = GetHighestPowerCharacter(listCharacter);
  // A strongest unit of 300 adds 300 * 10 / 3000 = 1, which makes 8 of the base speed of 7.
  return strongest ? baseSpeed + static_cast<float>(strongest->powerPoint) * 10 / 3000 : baseSpeed;
}

void Controller::SetPower(int power) {
  totalPower = power;
  UpdateTeamPower();
}

// The newcomer joins before the update, because recomposition may merge or remove it at once.
// `addPower` is false after a fight, where `Attack` has already added the loser's whole power.
void Controller::AddAlly(Character& newCharacter, bool addPower) {
  listCharacter.emplace_back(newCharacter);
  newCharacter.join(*this);
  if (addPower) totalPower = saturatingAdd(totalPower, newCharacter.powerPoint);
  UpdateTeamPower();
}

void Controller::UpdateTeamPower() {
  totalPower = std::max(totalPower, 0);
  // Shown before the early return, so that the label also reaches 0. At 0 the units stay as they
  // are until `OnDead` frees them, and `lastPower` keeps its value for a revive.
  UpdateDisplay();
  if (totalPower == 0) return;
  onUpdateTeam.raise();
  lastPower = totalPower;
  recompose(*this);
  UpdateFormation();
  // Needed again, because the strongest unit may be a new one, and the label's height and size
  // follow it.
  UpdateDisplay();
}

void Controller::UpdateFormation() {
  sortByPower(listCharacter);
  speed = GetSpeed();
  const std::vector<Vec2> slots = formationSlots(static_cast<int>(listCharacter.size()));
  Vec2 spacing{1, 1};
  for (size_t i = 0; i < slots.size(); ++i) {
    const Vec2 leader = listCharacter.front()->selfCollider->size;
    listCharacter[i]->SetSlot(slots[i] * spacing);
    // Sets the spacing for the next slot from the leader and the unit just placed. With a leader 2
    // wide and 2 high, the second unit gets (2, 1); if that one is 1 wide, the third gets (1.5,
    // 1).
    spacing = Vec2{leader.x + listCharacter[i]->selfCollider->size.x, leader.y} / 2;
  }
}

void Controller::UpdateDisplay() {
  powerText->text = std::to_string(totalPower);
  const auto strongest = GetHighestPowerCharacter(listCharacter);
  if (!strongest) return;
  // Recomposition compares a merged unit with the old value, and the update's second call then
  // records it.
  highestLevel = std::max(highestLevel, strongest->powerPoint);
  powerText->node().setLocalPosition({0, strongest->characterHeight + 1});
  powerText->size = strongest->orthosize / 11;
}

void Controller::UpdateBound() {
  // Without members the last bounds stay in force.
  if (listCharacter.empty()) return;
  contactBound = listCharacter.front()->GetRelativeBound();
  Rect bodies = listCharacter.front()->selfCollider->bounds();
  for (size_t i = 1; i < listCharacter.size(); ++i) {
    contactBound = contactBound.joined(listCharacter[i]->GetRelativeBound());
    bodies = bodies.joined(listCharacter[i]->selfCollider->bounds());
  }
  interactRange = contactBound.size().length() / 2;
  boundCollider->size = bodies.size();
  // The collider's centre is kept relative to the team's node.
  boundCollider->center = bodies.centre() - position();
}

void Controller::TakeDamage(const DamageInfo& damageInfo) {
  if (GameFlow::gameState != GameState::RUNNING || !isActive) return;
  const int amount = damageAmount(damageInfo, totalPower);
  // May go below 0 here: 50 less 80 gives -30, which `UpdateTeamPower` lifts to 0 before the check
  // for defeat below.
  totalPower = saturatingSubtract(totalPower, amount);
  if (amount > 0) Cues::play(&Cues::hurt, contactBound.centre(), interactRange);
  if (damageInfo.effect) {
    AddEffect(damageInfo.effect);
    if (teamID == playerID) onPlayerEffect.raise(damageInfo.effect->effectName);
  }
  UpdateTeamPower();
  if (totalPower <= 0) OnDead();
}

void Controller::AddEffect(std::shared_ptr<Effect> effect) {
  // Has to come before the push, which moves the pointer away.
  effect->StartEffect(*this);
  effects.push_back(std::move(effect));
}

void Controller::RemoveEffect(const Effect& effect) {
  // Compared by identity, so another effect of the same name stays.
  std::erase_if(effects, [&](const auto& carried) { return carried.get() == &effect; });
}

} // namespace brixo::ZAV
