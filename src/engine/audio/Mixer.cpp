/*
 * Holds a list of streams that the game's calls add to or mark under a lock, while the device's
 * callback mixes them and removes those that have ended. Stopping only sets a flag; the stream
 * then fades out in the mix. The limiter's gain carries over from one stretch to the next.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace brixo {
namespace {

constexpr int mostCopies = 4;
// The change per sample that takes a level from 0 to 1 in 0.01 seconds.
constexpr float levelStep = 1 / (0.01f * sampleRate);
constexpr float ceiling = 0.95f;
constexpr float limiterRecovery = 1 / (0.25f * sampleRate);

} // namespace

void Mixer::play(const Playing& playing) {
  std::scoped_lock lock(mutex_);
  const float level = playing.volume * playing.channelVolume;
  auto isCopy = [&](const Stream& stream) {
    return playing.oneShot && stream.oneShot && !stream.stopping && stream.samples == playing.samples;
  };
  // Copies that start together would only be one sound, many times as loud.
  auto covers = [&](const Stream& stream) {
    return isCopy(stream) && stream.channel == playing.channel && stream.position == 0 && stream.level >= level;
  };
  if (std::ranges::any_of(streams_, covers)) return;
  // Streams are kept in order of arrival, so the first copy found is the oldest. Copies already
  // fading out are not counted.
  if (std::ranges::count_if(streams_, isCopy) >= mostCopies) std::ranges::find_if(streams_, isCopy)->stopping = true;
  streams_.push_back({playing, 0, level});
}

void Mixer::setVolume(Channel channel, float volume) {
  std::scoped_lock lock(mutex_);
  for (Stream& stream : streams_) {
    if (stream.channel == channel) stream.channelVolume = volume;
  }
}

void Mixer::stop(Channel channel, bool withOneShots) {
  std::scoped_lock lock(mutex_);
  for (Stream& stream : streams_) {
    if (stream.channel == channel && (withOneShots || !stream.oneShot)) stream.stopping = true;
  }
}

void Mixer::fill(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  std::scoped_lock lock(mutex_);
  for (Stream& stream : streams_) stream.addInto(output);
  std::erase_if(streams_, [](const Stream& stream) { return stream.ended; });
  limit(output);
}

void Mixer::Stream::addInto(std::span<float> output) {
  ended = stopping && position == 0;
  // This only polls, as the audio thread must not wait for a synthesis. The position stays 0, so
  // the sound later starts from its beginning.
  if (ended || samples->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;

  const Samples& source = samples->get();
  const float goal = stopping ? 0 : volume * channelVolume;
  // A new stream starts at its full level; a ramp would blunt its attack.
  if (position == 0) level = goal;
  for (float& sample : output) {
    if (position == source.size()) {
      if (!loop) break;
      position = 0;
    }
    level += std::clamp(goal - level, -levelStep, levelStep);
    sample += source[position++] * level;
  }
  ended = (stopping && level <= 0) || (!loop && position == source.size());
}

void Mixer::limit(std::span<float> output) {
  for (float& sample : output) {
    limiterGain_ += (1 - limiterGain_) * limiterRecovery;
    // The gain drops at once but recovers slowly: a sample of 1.9 at gain 1 sets it to 0.5 and
    // comes out at 0.95.
    if (std::abs(sample) * limiterGain_ > ceiling) limiterGain_ = ceiling / std::abs(sample);
    sample *= limiterGain_;
  }
}

} // namespace brixo
