/*
 * Passes the game's sounds to a mixer that an SDL device drains through a callback. Samples are
 * kept per score as shared futures, so a sound can be started before its synthesis is done and is
 * synthesised once per device. Whatever changes the reasons for holding the device ends in the
 * same step, which applies them together.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <map>

#include "base/Log.h"
#include "base/Trace.h"
#include "engine/audio/Mixer.h"

namespace brixo {

/// The sound card, the mixer that feeds it and the samples of all that has been heard.
class Audio::Device {
public:
  Device() {
    SDL_AudioSpec format{.freq = sampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 1024};
    format.callback = [](void* mixer, Uint8* bytes, int size) {
      static_cast<Mixer*>(mixer)->fill({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    format.userdata = &mixer;
    // Allowing no changes makes SDL convert to the card's format, so the callback can count on
    // mono floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) id_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }

  ~Device() {
    // Closing comes before the members are destroyed, as the callback uses the mixer until then.
    if (isOpen()) SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool isOpen() const { return id_ != 0; }
  void setPaused(bool paused) { SDL_PauseAudioDevice(id_, paused); }

  /// A sound is synthesised when it is first heard, on a thread of its own.
  const std::shared_future<Samples>& samplesOf(const std::shared_ptr<const Score>& score) {
    // The mixer keeps a pointer to this future. Entries of a map stay where they are when others
    // are added.
    std::shared_future<Samples>& samples = samples_[score];
    if (!samples.valid()) samples = std::async(std::launch::async, [score] { return synthesise(*score); });
    return samples;
  }

  Mixer mixer;

private:
  SDL_AudioDeviceID id_ = 0;
  std::map<std::shared_ptr<const Score>, std::shared_future<Samples>> samples_;
};

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
  device_ = std::make_unique<Device>();
  if (!device_->isOpen()) {
    logLine("Playing without sound: {}", SDL_GetError());
    device_.reset();
  }
  // SDL opens a device paused, so without this call nothing would be heard.
  holdOrRelease();
}

void Audio::setPaused(bool paused) {
  paused_ = paused;
  holdOrRelease();
}

void Audio::setTakenBy(const void* taker, bool taken) {
  // As a set, it counts a taker once however often it reports.
  taken ? void(takers_.insert(taker)) : void(takers_.erase(taker));
  holdOrRelease();
}

void Audio::holdOrRelease() {
  if (device_) device_->setPaused(isHeld());
}

void Audio::play(Channel channel, const Sound& sound, const Options& options) {
  if (!sound) return;
  trace("sound", sound.name());
  if (device_) device_->mixer.play({options, channel, &device_->samplesOf(sound.score())});
}

void Audio::setVolume(Channel channel, float volume) {
  if (device_) device_->mixer.setVolume(channel, volume);
}

void Audio::stop(Channel channel, bool withOneShots) {
  if (device_) device_->mixer.stop(channel, withOneShots);
}

} // namespace brixo
