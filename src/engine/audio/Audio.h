#pragma once

#include <memory>
#include <set>

#include "base/Service.h"
#include "engine/audio/Sound.h"

namespace brixo {

/// Where sounds leave the game. Until a device is open they are only traced, and nothing is synthesised.
class Audio {
public:
  /// Tells whose sounds to stop or turn down: the address of their owner.
  using Channel = const void*;

  struct Options {
    float volume = 1;
    float channelVolume = 1;
    bool loop = false;
    bool oneShot = true;
  };

  Audio();
  ~Audio();

  /// Without a device this is logged and the game stays silent.
  void openDevice();
  /// Holds everything where it is while the app is in the background.
  void setPaused(bool paused);
  /// Something outside the game that has the speaker, as a full-screen ad has on a phone, holds the game's sounds
  /// where they are until it gives the speaker back.
  void setTakenBy(const void* taker, bool taken);
  bool isHeld() const { return paused_ || !takers_.empty(); }

  void play(Channel channel, const Sound& sound, const Options& options);
  void setVolume(Channel channel, float volume);
  void stop(Channel channel, bool withOneShots);

private:
  class Device;

  void holdOrRelease();

  Provided<Audio> provided_{*this};
  std::unique_ptr<Device> device_;
  bool paused_ = false;
  std::set<const void*> takers_;
};

inline Audio& audio() { return service<Audio>(); }

} // namespace brixo
