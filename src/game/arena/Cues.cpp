/*
 * Moves a shared particle emitter to a visible spot and plays it there, and plays a sound picked
 * at random from several takes.
 */
#include "game/arena/Cues.h"

#include <span>

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/common/AudioManager.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(Cues);

void Cues::play(Ref<Particles> Cues::*cue, Vec2 position, float radius) {
  if (!CameraController::Instance()->CheckVisibleOnCamera(position)) return;
  Particles& emitter = *((*Instance()).*cue);
  emitter.node().setPosition(position);
  // The scale grows with the square root of the radius: a radius of 4 gives a scale of 2.
  emitter.node().setLocalScale(std::sqrt(radius));
  emitter.play();
}

void playOneOf(std::initializer_list<std::string_view> takes, Node& where, float volume, float delay) {
  const std::span all(takes);
  playSound(rng().pick(all), volume, delay, where);
}

} // namespace brixo::ZAV
