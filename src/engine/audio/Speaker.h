#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace brixo {

/// A source of sound: one sound of its own, such as music, and any number of one-shots over it. It falls silent when
/// its node is hidden or destroyed. Time scale does not touch it.
class Speaker : public Component {
public:
  /// What `play` plays.
  Sound sound;
  bool loop = false;

  static constexpr auto fields() { return Fields{FIELD(sound), FIELD(loop), FIELD(volume)}; }

  /// Plays `sound` from its beginning, in place of what `play` started before.
  void play();
  /// Plays a sound over whatever else is heard, at `loudness` times the speaker's volume.
  void playOnce(const Sound& oneShot, float loudness = 1);
  /// Ends its own sound and its one-shots.
  void stop();

  /// From 0 to 1. It also changes what is already playing.
  void setVolume(float level);
  float currentVolume() const { return volume; }

protected:
  void onDisable() override { stop(); }

private:
  float volume = 1;
};

} // namespace brixo
