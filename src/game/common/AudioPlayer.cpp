/*
 * Plays one clip on the speaker of its own node, either as a lasting sound or as a one-shot, as
 * playOneShot decides.
 */
#include "game/common/AudioPlayer.h"

#include "engine/content/Register.h"
#include "game/common/AudioManager.h"

namespace brixo {

REGISTER_COMPONENT(AudioPlayer);

void AudioPlayer::onCreate() {
  audioSource = node().get<Speaker>();
  if (!playOnCreate) return;
  // Both are called because each checks playOneShot, so at most one of them sounds.
  Play();
  PlayOneShot(volume);
}

void AudioPlayer::Play() {
  if (playOneShot || AudioManager::MusicSetting != 1) return;
  audioSource->sound = audioClip;
  audioSource->loop = isLoop;
  audioSource->setVolume(volume);
  audioSource->play();
}

void AudioPlayer::PlayOneShot(float loudness) {
  if (playOneShot && AudioManager::SoundSetting == 1) audioSource->playOnce(audioClip, loudness);
}

void AudioPlayer::AdjustVolume(float level) {
  // Stored as well, so that a later Play starts at this level.
  volume = level;
  audioSource->setVolume(level);
}

} // namespace brixo
