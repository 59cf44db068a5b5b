#include "engine/audio/Speaker.h"

#include "engine/audio/Audio.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(Speaker);

namespace {

/// A speaker may be told to play from a creation hook, before its own enable call.
bool canBeHeard(const Speaker& speaker) { return speaker.isEnabled() && speaker.node().isShownInScene(); }

} // namespace

void Speaker::play() {
  audio().stop(this, false);
  if (canBeHeard(*this)) audio().play(this, sound, {.channelVolume = volume, .loop = loop, .oneShot = false});
}

void Speaker::playOnce(const Sound& oneShot, float loudness) {
  if (canBeHeard(*this)) audio().play(this, oneShot, {.volume = loudness, .channelVolume = volume});
}

void Speaker::stop() { audio().stop(this, true); }

void Speaker::setVolume(float level) {
  volume = clamp01(level);
  audio().setVolume(this, volume);
}

} // namespace brixo
