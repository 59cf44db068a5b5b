/*
 * Plays short sounds through one speaker and music through several, which move between an idle and
 * an active list. The overloads that take a name look it up in a table and leave the rest to those
 * that take a sound. A button press is only noted when it happens; the late update plays the click
 * unless something else has played it by then.
 */
#include "game/common/AudioManager.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/common/Countdown.h"

namespace brixo {

REGISTER_COMPONENT(AudioManager);

void AudioManager::onCreate() {
  Singleton::onCreate();
  // Three pieces can play before another speaker is needed. Speakers are taken from the front and
  // returned to the back, so musicPlayer serves first and then takes its turn.
  deactiveAudioSources = {musicPlayer, musicPlayer->node().add<Speaker>(), musicPlayer->node().add<Speaker>()};
  node().keepAcrossScenes();
  buttonClicked = Button::anyClicked.subscribe([this](Button&) { owesClick = true; });
}

void AudioManager::onLateUpdate() {
  if (std::exchange(owesClick, false)) PlayOneShot(click);
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float delay, Ref<Node> target) {
  if (SoundSetting == 1) PlayOneShot(commonSound.GetClip(clipName), volume, delay, target);
}

void AudioManager::PlayOneShot(const Sound& audioClip, float volume, float delay, Ref<Node> target) {
  if (SoundSetting != 1 || !audioClip) return;
  // Visibility is judged at the time of the request, not when the delay has passed.
  if (target && CheckVisibleOnCamera && !CheckVisibleOnCamera(target->position())) return;
  // A screen that plays the click itself settles the debt, so the late update adds no second one.
  // Standing after the checks, this leaves the click owed when the request was dropped.
  if (audioClip == click) owesClick = false;
  // The sound is captured by value because the countdown outlives this call.
  startRoutine(countDown(delay, [this, audioClip, volume] { soundPlayer->playOnce(audioClip, volume); }));
}

void AudioManager::PlayMusic(std::string_view clipName, float volume, bool isLoop) {
  PlayMusic(musics.GetClip(clipName), volume, isLoop);
}

void AudioManager::PlayMusic(const Sound& clip, float volume, bool isLoop) {
  if (!clip || IsPlaying(clip.name())) return;
  Speaker& source = takeMusicSource();
  source.sound = clip;
  source.loop = isLoop;
  // The piece takes a speaker even while music is off, since EnableMusic can only raise the volume
  // of active ones.
  source.setVolume(MusicSetting == 1 ? volume : 0);
  source.play();
}

Speaker& AudioManager::takeMusicSource() {
  // A speaker added here later joins the idle list, so the set grows to the largest number of
  // pieces that ever played together.
  if (deactiveAudioSources.empty()) deactiveAudioSources.emplace_back(musicPlayer->node().add<Speaker>());
  activeAudioSources.push_back(deactiveAudioSources.front());
  deactiveAudioSources.erase(deactiveAudioSources.begin());
  return *activeAudioSources.back();
}

Ref<Speaker> AudioManager::IsPlaying(std::string_view clipName) const {
  for (const auto& source : activeAudioSources) {
    if (source->sound.name() == clipName) return source;
  }
  return nullptr;
}

// The reference is taken by value. StopAllMusic passes the front element of the very vector that
// is erased from below, and a reference to it would then name another speaker or none.
void AudioManager::release(Ref<Speaker> source) {
  source->stop();
  std::erase(activeAudioSources, source);
  deactiveAudioSources.push_back(source);
}

void AudioManager::StopMusic(std::string_view musicName) {
  if (const auto source = IsPlaying(musicName)) release(source);
}

void AudioManager::StopAllMusic() {
  while (!activeAudioSources.empty()) release(activeAudioSources.front());
}

void AudioManager::StopAll() {
  StopAllMusic();
  StopSound();
}

void AudioManager::EnableMusic(bool status) {
  MusicSetting = status ? 1 : 0;
  for (const auto& source : activeAudioSources) source->setVolume(status ? 1 : 0);
}

} // namespace brixo
