#pragma once

#include "engine/audio/Speaker.h"

namespace brixo {

/// The sound of one object, played on the speaker of its node. A loop obeys the music switch, a one-shot the other.
class AudioPlayer : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(playOnCreate), FIELD(playOneShot), FIELD(isLoop), FIELD(volume), FIELD(audioClip)};
  }

  void Play();
  void PlayOneShot(float loudness);
  void Stop() { audioSource->stop(); }
  void AdjustVolume(float level);

private:
  void onCreate() override;

  bool playOnCreate = true, playOneShot = false, isLoop = false;
  float volume = 1;
  Sound audioClip;
  Ref<Speaker> audioSource;
};

} // namespace brixo
