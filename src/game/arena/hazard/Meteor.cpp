/*
 * Runs a meteor through a cycle of waiting, falling and exploding, driven by calls to step.
 * Initialize subscribes the damage once, and each call of Active then starts a new round. The same
 * delay serves for the wait before the fall and for the time that the explosion stays.
 */
#include "game/arena/hazard/Meteor.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/arena/hazard/Contact.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV {
namespace {

constexpr float fallTime = 1.2f;

} // namespace

REGISTER_COMPONENT(Meteor);

void Meteor::Initialize() {
  contact = hurtOnContact(*selfCollider, {.damage = 20, .damageType = DamageType::PERCENTAGE});
  Deactive();
}

void Meteor::Active(float delay) {
  // Off until the impact, so that nobody is hurt while the meteor is still falling.
  selfCollider->setEnabled(false);
  warning->color = palette::clear;
  timeDelay = delay;
  isActive = true;
  state = State::Waiting;
  t = 0;
}

void Meteor::Deactive() {
  isActive = false;
  node().hide();
}

void Meteor::step() {
  if (!isActive) return;
  timeDelay -= frameTime();
  // During the fall the delay is already used up, so this holds back only the wait and the
  // explosion.
  if (timeDelay > 0) return;
  if (state == State::Exploded) return Deactive();
  if (state == State::Waiting) launch();
  fall();
}

void Meteor::launch() {
  // The node moves first, because the speed below is measured to its new place.
  node().setPosition(randomPointInView(3));
  const Vec2 beyond{rng().range(5.f, 10.f), rng().range(5.f, 10.f)};
  meteor->setPosition(CameraController::Instance()->GetBounds().max() + beyond);
  // A start 24 units away gives a speed of 20, so each fall takes the same time.
  speed = distance(meteor->position(), node().position()) / fallTime;
  meteor->show();
  node().show();
  AudioManager::Instance()->PlayOneShot(fallSFX);
  state = State::Falling;
}

void Meteor::fall() {
  t += frameTime();
  // It blends from the current colour, not from clear, so the warning darkens faster than t alone
  // would make it.
  warning->color = lerp(warning->color, palette::black.withAlpha(0.5f), t / fallTime);
  const Vec3 spot = node().position(), next = moveTowards(meteor->position(), spot, speed * frameTime());
  meteor->setPosition(next);
  meteor->setLocalAngle(std::fmod(meteor->localRotation().z + 10, 360.f));
  if (next == spot) explode();
}

void Meteor::explode() {
  AudioManager::Instance()->PlayOneShot(explosionSFX);
  warning->color = palette::clear;
  selfCollider->setEnabled(true);
  meteor->hide();
  explosionFx->play();
  timeDelay = 0.5f;
  state = State::Exploded;
}

} // namespace brixo::ZAV
