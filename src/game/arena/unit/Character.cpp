/*
 * Animates a unit and carries it through its life: neutral, member of a team, part of a merge,
 * removed. `join` and `FreeDom` switch between team and neutral, and `HandleFollow` draws a member
 * to its place in the formation. A blow is split in two: `Attack` starts the animation, and its
 * hit event runs the actions waiting in `onHit`. Merging units shrink into a new one and then
 * remove themselves.
 */
#include "game/arena/unit/Character.h"

#include <algorithm>
#include <stdexcept>

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/time/Scheduler.h"
#include "game/arena/Cues.h"
#include "game/arena/level/CharacterSpawner.h"
#include "game/arena/team/Controller.h"
#include "game/arena/unit/AllyGatherer.h"
#include "game/arena/unit/CharacterFactory.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV {
namespace {

// Separate tracks let a blow or a reaction play while the movement animation goes on.
constexpr int movementTrack = 0, reactionTrack = 1, attackTrack = 2;
constexpr Color neutralGrey{0.3f, 0.3f, 0.3f, 1};

} // namespace

REGISTER_COMPONENT(Character);

// Stable, so units of equal power keep their order, and with it their places.
void sortByPower(Characters& units) { std::ranges::stable_sort(units, std::greater(), powerOf); }

void Character::checkFields() const {
  if (attack.empty()) throw std::invalid_argument("a unit needs an attack");
}

void Character::onCreate() {
  animator->Initialize();
  gatherer->Initialize(*this);
  // Taken before any `Flip`, which builds each mirrored scale from it.
  originalScale = animator->node().localScale();
  selfCollider = node().get<Area>();
  animationEvent = animator->skeletonAnimation->onEvent.subscribe([this](const std::string& name, int) {
    if (name == eventHit) landHit();
  });
}

void Character::ResetCharacter() {
  animator->ResetAnimator();
  animator->PlayAnimation(idle, 0.1f, movementTrack, true);
  // Merging shrinks the root to 0, so a unit that is used again needs its size back.
  rootObject->setLocalScale(1);
  levelUpFX->node().hide();
  gatherer->SetActive(false);
  spawner = nullptr;
  controller = nullptr;
  offset = {};
  hasTeam = isDisable = false;
}

void Character::cancelPending() {
  life.renew();
  // Drops the waiting actions without running them, unlike `Deactive`, which lands them.
  onHit.clear();
  tween::stopAll(node());
  tween::stopAll(rootObject);
}

// Makes the unit neutral: it shows its own power, turns grey and can be gathered by another team.
void Character::FreeDom() {
  controller = nullptr;
  hasTeam = false;
  powerText->text = std::to_string(powerPoint);
  SetColor(neutralGrey);
  animator->PlayAnimation(idle, 0, movementTrack, true);
  gatherer->SetActive(true);
}

void Character::OnJoinTeam() {
  leaveSpawner();
  hasTeam = true;
  gatherer->SetActive(false);
  powerText->text.clear();
}

void Character::join(Controller& team) {
  OnJoinTeam();
  SetTeam(team);
  SetColor(team.colorTeam);
}

void Character::leaveSpawner() {
  // The link is cut before the call, so the spawner is told once, though both joining and removal
  // come through here.
  if (const auto point = std::exchange(spawner, nullptr)) point->RemoveCharacter(*this);
}

void Character::Deactive() {
  // Those that are still merging into it go with it, or they would come out of the pool with it.
  for (const auto& unit : node().allBelow<Character>()) {
    if (unit != this && !unit->isPooled) unit->Deactive();
  }
  // A removed unit may not reach its hit event, and a team in a fight can be waiting for it.
  landHit();
  isDisable = true;
  leaveSpawner();
  CharacterFactory::DespawnCharacter(*this);
}

void Character::landHit() {
  // Moved out first: an action can remove this very unit.
  for (const auto& action : std::exchange(onHit, {})) action();
}

float Character::Attack(float direction) {
  // A target straight above or below gives 0, which counts as right.
  currentFacing = direction < 0 ? -1 : 1;
  Flip(currentFacing);
  const std::string& blow = rng().pick(attack);
  animator->PlayAnimation(blow, 0.1f, attackTrack, false);
  return animator->GetAnimation(blow)->length;
}

float Character::Death() {
  animator->AddAnimation(death, reactionTrack, false, 0);
  const float duration = animator->GetAnimation(death)->length + 0.2f;
  // Clears the reaction once it has played, as the unit goes on to serve the winner or goes free.
  animator->AddEmptyAnimation(reactionTrack, 0.1f, duration);
  return duration;
}

float Character::TakeDamage() {
  animator->AddAnimation(takeDamage, reactionTrack, false, 0);
  const float duration = animator->GetAnimation(takeDamage)->length;
  animator->AddEmptyAnimation(reactionTrack, 0.1f, duration);
  return duration;
}

void Character::LevelUp() {
  levelUpFX->node().show();
  levelUpFX->play();
  playOneOf({"Laugh1", "Laugh2"}, node(), 1, 0.3f);
  playSound("Buff", 1, 0, node());
  animator->PlayAnimation(cheer, 0.1f, reactionTrack, true);
  // The cheer loops, so it has to be ended, here after 1.5 seconds.
  animator->AddEmptyAnimation(reactionTrack, 0.1f, 1.5f);
}

Vec2 Character::posFollow() const { return controller->position() + offset; }

void Character::HandleFollow() {
  const Vec2 here = node().position().xy(), goal = posFollow();
  MovementAnimation(goal - here, controller->isFear);
  // Members move at twice the team's speed, 14 for a speed of 7, so stragglers catch up.
  node().setPosition(moveTowards(here, goal, controller->speed * 2 * frameTime()));
}

void Character::MovementAnimation(Vec2 dir, bool isFear) {
  // A purely vertical move, or none, keeps the last facing.
  if (dir.x != 0) currentFacing = dir.x > 0 ? 1 : -1;
  animator->PlayAnimation(dir.length() > 0.01f ? run[isFear] : idle, 0.1f, movementTrack, true);
  Flip(currentFacing);
}

void Character::Flip(int side) { animator->node().setLocalScale(originalScale * Vec3{static_cast<float>(side), 1, 1}); }

// Runs in two stages: 0.3 seconds out to the place on the ring, then 0.5 seconds of shrinking into
// the centre, after which the unit removes itself. Meanwhile its legs follow the team's direction.
void Character::OnMerge(Vec2 startPosition, Controller& team) {
  isDisable = true;
  const auto keepStep = [this, leader = Ref<Controller>(team)] { MovementAnimation(leader->direction, false); };
  keepStep();
  tween::moveLocal(node(), startPosition, 0.3f).ease(Ease::Linear).onStep(life, keepStep).then(life, [this, keepStep] {
    // A unit that has itself just emerged may still have scale tweens running, which would work
    // against the shrinking.
    tween::stopAll(rootObject);
    tween::scale(rootObject, 0, 0.5f).ease(Ease::QuadIn);
    tween::moveLocal(node(), {}, 0.5f).ease(Ease::BackInOut).onStep(life, keepStep).then(life, [this] { Deactive(); });
  });
}

float Character::emerge(bool isLevelUp) {
  rootObject->setLocalScale(1 / 1.5f);
  // Waits 0.5 seconds while the parts gather, grows to 1.5 by 0.75 and settles at 1 by the full
  // second.
  tween::scale(rootObject, 1.5f, 0.25f).ease(Ease::CubicOut).delay(0.5f);
  tween::scale(rootObject, 1, 0.25f).ease(Ease::CubicOut).delay(0.75f);
  scheduler().after(life, 0.5f, [this, isLevelUp] {
    if (isLevelUp) return LevelUp();
    // Within that half second the unit may already have been merged onward or removed.
    if (isDisable) return;
    playSound("Merge", 0.7f, 0, node());
    Cues::play(&Cues::merge, GetRelativeBound().centre(), boundSize.x);
  });
  // The length of the whole sequence, 0.75 + 0.25 seconds, for which `mergeInto` shields the team.
  return 1;
}

} // namespace brixo::ZAV
