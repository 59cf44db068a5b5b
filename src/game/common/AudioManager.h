#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/audio/Speaker.h"
#include "game/common/AudioContainerSO.h"
#include "game/common/Singleton.h"
#include "sdk/core/StoredInt.h"

namespace brixo {

/// Plays the game's sounds and music by name. Several pieces of music can play at once, such as a tune and the rain.
class AudioManager : public Singleton<AudioManager> {
public:
  /// 1 is on, anything else off.
  static constexpr StoredInt MusicSetting{"music_setting", 1};
  static constexpr StoredInt SoundSetting{"sound_setting", 1};

  /// Whether the arena's camera sees a point. A sound with a target that it does not see is dropped.
  std::function<bool(Vec3)> CheckVisibleOnCamera;

  static constexpr auto fields() {
    return Fields{FIELD(commonSound), FIELD(musics), FIELD(soundPlayer), FIELD(musicPlayer), FIELD(click)};
  }

  void PlayOneShot(std::string_view clipName, float volume = 1, float delay = 0, Ref<Node> target = nullptr);
  void PlayOneShot(const Sound& audioClip, float volume = 1, float delay = 0, Ref<Node> target = nullptr);
  void StopSound() { soundPlayer->stop(); }
  /// Of a sound, in seconds.
  float lengthOf(std::string_view clipName) const { return commonSound.GetClip(clipName).length(); }

  /// Does nothing while a speaker holds that clip, even one that has played it to its end.
  void PlayMusic(std::string_view clipName, float volume = 1, bool isLoop = true);
  void PlayMusic(const Sound& clip, float volume = 1, bool isLoop = true);
  Ref<Speaker> IsPlaying(std::string_view clipName) const;
  void StopMusic(std::string_view musicName);
  void StopAllMusic();
  void ResumeMusic() { musicPlayer->play(); }
  void StopAll();

  /// Music goes on silently while it is off, and comes back at full volume.
  void EnableMusic(bool status);
  static void EnableSound(bool status) { SoundSetting = status ? 1 : 0; }

private:
  void onCreate() override;
  void onLateUpdate() override;
  Speaker& takeMusicSource();
  void release(Ref<Speaker> source);

  AudioContainerSO commonSound, musics;
  Ref<Speaker> soundPlayer, musicPlayer;
  /// Every button clicks, once, whether or not its screen plays this itself.
  Sound click;
  std::vector<Ref<Speaker>> activeAudioSources, deactiveAudioSources;
  bool owesClick = false;
  Subscription buttonClicked;
};

/// Short for `AudioManager::Instance()->PlayOneShot(...)`.
inline void playSound(std::string_view clipName, float volume = 1, float delay = 0, Ref<Node> target = nullptr) {
  AudioManager::Instance()->PlayOneShot(clipName, volume, delay, target);
}

} // namespace brixo
