#pragma once

#include <future>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/Synthesiser.h"

namespace brixo {

/// Adds up what is playing and keeps the sum from clipping. The game and the device call it from their own threads.
class Mixer {
public:
  using Channel = Audio::Channel;

  struct Playing : Audio::Options {
    Channel channel = nullptr;
    const std::shared_future<Samples>* samples = nullptr; ///< Silent until they are ready.
  };

  /// One-shots give way in a crowd: the oldest copy of a sound that is heard too often ends early.
  void play(const Playing& playing);
  void setVolume(Channel channel, float volume);
  void stop(Channel channel, bool withOneShots);

  /// Writes the next stretch of the mix.
  void fill(std::span<float> output);

private:
  struct Stream : Playing {
    size_t position = 0;
    float level = 0; ///< Follows the volume over a few milliseconds, as a jump would click.
    bool stopping = false;
    bool ended = false;

    void addInto(std::span<float> output);
  };

  void limit(std::span<float> output);

  std::mutex mutex_;
  std::vector<Stream> streams_;
  float limiterGain_ = 1;
};

} // namespace brixo
