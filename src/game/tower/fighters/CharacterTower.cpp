/*
 * Turns clip events into blows. Attack stores the target and starts a random move, and the events
 * of that clip then come back through OnEvent, where "hit" shows the damage and "end" leads to
 * DieHandle. Health is not touched here, only animation, effects and the number's label.
 */
#include "game/tower/fighters/CharacterTower.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/common/AudioManager.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(CharacterTower);

void CharacterTower::checkFields() const {
  if (moveSets.empty()) throw std::invalid_argument("a fighter needs a move");
}

void CharacterTower::Initialize() {
  skeletonAnimation = node().findBelow<Figure>();
  clipEvents_ = skeletonAnimation->onEvent.subscribe([this](const std::string& name, int) { OnEvent(name); });
  IdleAnim();
}

void CharacterTower::ResetAnimator() {
  anim->ResetAnimator();
  IdleAnim();
}

void CharacterTower::DieAnim() {
  // Clears the running move first, so that Die is held over a fresh idle loop.
  ResetAnimator();
  anim->playAndHold("Die", SkeletonAnimHandle::moveTrack);
}

void CharacterTower::Attack(Ref<CharacterTower> _target) {
  target = _target;
  if (!target) return;
  currentMoveSet = rng().pick(moveSets);
  if (currentMoveSet->activeFx) currentMoveSet->activeFx->play();
  anim->playOnce(currentMoveSet->moveSetName);
}

void CharacterTower::OnEvent(const std::string& name) {
  if (name == "hit") HitEvent(target);
  // The boss's death is not started from this event, so his end has to be called for elsewhere.
  if (name == "end" && target && !target->isBoss) EndSkillEvent();
  if (name == "bum") BumEvent();
}

void CharacterTower::HitEvent(Ref<CharacterTower> _target) {
  TakeDamage(_target);
  // Empty until the first Attack with a target, since AttackCinematic sets the target alone.
  if (currentMoveSet) AudioManager::Instance()->PlayOneShot(currentMoveSet->activeSound);
}

void CharacterTower::TakeDamage(Ref<CharacterTower> _target) const {
  if (!_target) return;
  _target->hitFX->play();
  // The flag is the striker's, not that of the one who is hit.
  if (firstAttack) return _target->DieAnim();
  _target->anim->playOnce("GetHit");
}

void CharacterTower::EndSkillEvent() {
  if (target) DieHandle(*target);
}

void CharacterTower::DieHandle(CharacterTower& _target) {
  if (firstAttack) return;
  _target.DieAnim();
  if (_target.flipWhenDie) _target.node().setLocalRotation(_target.node().localRotation() + Vec3{0, 180, 0});
  // The boss stays in the scene, the hero only loses his number, and the others shrink and are
  // destroyed.
  if (_target.isBoss) return;
  if (!_target.isRaida) return _target.shrinkAway();
  if (const auto hero = _target.node().findAbove<Raida>()) hero->DeactiveHpText();
}

void CharacterTower::shrinkAway() {
  const float lap = skeletonAnimation->lengthOn(SkeletonAnimHandle::loopTrack);
  // For an idle lap of 2 seconds the wait is 2.7 with a root and 2 without. Only the root shrinks
  // if there is one, but the whole fighter is destroyed.
  tween::scale(root ? *root : node(), 0, 0.5f).delay(root ? 1.35f * lap : lap).then(this, [this] { node().destroy(); });
}

} // namespace brixo::Treasure
