/*
 * Runs one fighter of a battle: each frame the current state decides what to do and calls back
 * into the movement and attack methods here. Initialize must come before any movement, which plays
 * through the animation handle. For a battle, PrepareForBattle restores the stats and drops the
 * old fields, so takePlace has to follow it, and StartFight then lets the troop fight and be hurt.
 * Movement keeps the troop's slot in its own side's field up to date, and death gives the slot up.
 */
#include "game/pvp/troops/PVPTroop.h"

#include <algorithm>
#include <stdexcept>

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/scene/Copy.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"
#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/PVPTroopState.h"
#include "game/pvp/troops/TroopField.h"

namespace brixo::ZAV::PVP {
namespace {

// Attacks, cheers and death share a track apart from idling and running, so an attack does not
// replace the movement loop.
constexpr int movementTrack = 0, actionTrack = 1;
constexpr float mixSeconds = 0.1f;
/// A shorter direction is no movement.
constexpr float leastStride = 0.01f;

} // namespace

REGISTER_COMPONENT(PVPTroop);

void PVPTroop::checkFields() const {
  require(stats.health > 0 && stats.damage > 0, "a troop needs health and damage");
  require(stats.attackSpeed > 0 && stats.attackRange > 0 && speedMovement > 0, "a troop needs speeds and a range");
  require(bloodFx && healthBar && healthFill, "a troop needs a blood effect and a health bar");
  for (const std::string& name : {idle, run, die, celebrate}) clipNamed(name);
}

void PVPTroop::require(bool holds, const char* problem) {
  if (!holds) throw std::invalid_argument(problem);
}

void PVPTroop::requireAttack(const std::string& clip, const std::string& event, int times) const {
  const Clip& attack = clipNamed(clip);
  const auto inTime = [&](const ClipEvent& raised) {
    // An event's share is a fraction of the clip: at 0.5 of a 2 second clip it comes after 1
    // second, and counts only if attackSpeed is greater than 1. A later one could be cut off by
    // the next attack.
    return raised.name == event && raised.share * attack.length < stats.attackSpeed;
  };
  require(std::ranges::count_if(attack.events, inTime) == times, "an attack must raise its events before the next");
}

const Clip& PVPTroop::clipNamed(const std::string& name) const {
  return node().findBelow<Figure>(Among::All)->rig->clip(name);
}

void PVPTroop::Initialize() {
  _animationHandle = node().findBelow<AnimationHandle>(Among::All);
  _animationHandle->Initialize();
  clipEvents = _animationHandle->skeletonAnimation->onEvent.subscribe(
      [this](const std::string& name, int) { OnEventAnimation(name); });
  // Flip starts from this scale each time, so repeated turns do not build up.
  originalScale = _animationHandle->node().localScale();
  healthBar->SetActive(false);
  MovementAnimation({});
}

void PVPTroop::onUpdate() {
  if (currentState) currentState->UpdateLogic();
  OnUpdate();
}

// An empty list stands in until PrepareForBattle, so callers can loop without a check. The list is
// borrowed and must outlive its use here.
const TroopList& PVPTroop::targets() const {
  static const TroopList nobody;
  return enemyList ? *enemyList : nobody;
}

void PVPTroop::SetColor(Color color) {
  node().findBelow<Figure>(Among::All)->tint = color;
  healthFill->color = mix(color, Color{1, 1, 1, 1}, 0.35f);
}

void PVPTroop::SwitchState(PVPTroopState& state) { PVPTroopState::Switch(currentState, state); }

void PVPTroop::SetDestionation(Vec3 point) {
  SwitchState(moveToState);
  // Set after the switch, so that an ExitState of a walk under way cannot clear the new path.
  moveToState.SetDestination(point);
}

// The troop stays in the walking state, which does nothing without a path.
void PVPTroop::cancelWalk() {
  if (moveToState.hasPath) moveToState.ExitState();
}

void PVPTroop::MoveTo(Vec3 point) {
  const Vec3 here = node().position();
  node().setPosition(moveTowards(here, point, speedMovement * frameTime()));
  reportPlace();
  MovementAnimation((point - here).normalized());
}

void PVPTroop::MoveToDirection(Vec3 dir) {
  if (dir != Vec3()) {
    node().moveBy(dir * speedMovement * frameTime());
    reportPlace();
  }
  MovementAnimation(dir);
}

void PVPTroop::MovementAnimation(Vec3 dir) {
  _animationHandle->PlayAnimation(dir.length() > leastStride ? run : idle, mixSeconds, movementTrack, true);
  turnTo(dir);
}

void PVPTroop::turnTo(Vec3 dir) {
  // Turns only when x points against the facing. Facing 1 with x at -0.5 turns; x at 0 keeps the
  // facing, so walking straight up or down does not flip the figure.
  if (dir.length() <= leastStride || dir.x * static_cast<float>(currentFacing) >= 0) return;
  currentFacing = -currentFacing;
  Flip(currentFacing);
}

void PVPTroop::Flip(int facing) {
  _animationHandle->node().setLocalScale(originalScale * Vec3(static_cast<float>(facing), 1, 1));
}

void PVPTroop::Celebrate() { _animationHandle->PlayAnimation(celebrate, mixSeconds, actionTrack, true); }

void PVPTroop::playAttack(std::string_view clip) {
  _animationHandle->PlayAnimation(clip, mixSeconds, actionTrack, false);
}

PVPProjectile& PVPTroop::launch(const PVPProjectile& projectileTemplate, Vec3 from) const {
  return copyOf(projectileTemplate, {.parent = node().parent(), .position = from});
}

void PVPTroop::PrepareForBattle(const TroopList& enemies) {
  healthBar->FillAmount(1);
  healthBar->SetActive(false);
  stats.ResetStats();
  enemyList = &enemies;
  ownField = nullptr;
  enemyField = nullptr;
}

void PVPTroop::takePlace(TroopField& side, int slot, const TroopField& enemies) {
  ownField = &side;
  fieldSlot = slot;
  enemyField = &enemies;
}

// On null, the combat state's searches go through the list itself.
const TroopField* PVPTroop::fieldOf(const TroopList& enemies) const {
  return enemyField && enemyField->indexes(enemies) ? enemyField : nullptr;
}

void PVPTroop::reportPlace() {
  if (ownField) ownField->moved(fieldSlot, position().xy());
}

void PVPTroop::StartFight() {
  isActive = true;
  SwitchState(combatState);
}

void PVPTroop::TakeDamage(DamageInfo info) {
  if (!isActive) return;
  // Health stops at 0: a hit of 30 on 20 leaves 0, not -10, which the test for death relies on.
  stats.currentHealth = std::max(stats.currentHealth - info.damage, 0);
  bloodFx->play();
  if (stats.currentHealth == 0) Die();
  healthBar->FillAmount(static_cast<float>(stats.currentHealth) / static_cast<float>(stats.health));
}

void PVPTroop::Die() {
  // Cleared before the event is raised, so damage dealt by a listener is ignored and Die cannot
  // run again inside itself.
  isActive = false;
  if (ownField) ownField->left(fieldSlot);
  onTroopDie.raise(teamID);
  _animationHandle->PlayAnimation(die, mixSeconds, actionTrack, false, true);
  // A state left in place would go on moving the dead troop and could play an attack over the
  // death clip, on the same track.
  currentState = nullptr;
  playSound(fmt::format("Pain{}", rng().range(1, 4)));
  startRoutine(countDown(1, [this] { node().hide(); }));
}

} // namespace brixo::ZAV::PVP
