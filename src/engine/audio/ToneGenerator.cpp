/*
 * Renders a stroke sample by sample: an oscillator feeds the vowel resonances, then the lowpass
 * and the highpass, and an envelope scales the result. Pitch and filters are set anew at the start
 * of each block, while loudness moves in a straight line across it. Phase, noise and filter memory
 * carry over between samples, so a second call of generate would not start from the same state as
 * the first.
 */
#include "engine/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brixo {
namespace {

constexpr float halfTurn = std::numbers::pi_v<float>;
// 19845 Hz, below half the sample rate, where the tangent in Filter::tune would run to infinity.
constexpr float highestFrequency = sampleRate * 0.45f;
/// Slides and envelopes are worked out once for this many samples.
constexpr size_t blockSize = 16;

/// The resonances of the mouth for each of the known vowels.
constexpr float formantFrequencies[][3] = {
    {800, 1200, 2700}, {520, 1850, 2550}, {300, 2250, 3000}, {480, 850, 2650}, {330, 720, 2450}};
constexpr float formantVolumes[] = {2.4f, 1.5f, 0.7f};
constexpr float formantResonance = 6;

/// Two neighbours in a list, and how far a slide has come from one to the other.
struct Between {
  size_t from, to;
  float share;
};

// Needs at least one entry and a progress from 0 to 1. With 3 entries, progress 0.75 gives place
// 1.5: from 1, to 2, share 0.5. At progress 1 both indices are the last entry.
Between between(size_t count, float progress) {
  float place = progress * static_cast<float>(count - 1);
  auto from = static_cast<size_t>(place);
  return {from, std::min(from + 1, count - 1), place - static_cast<float>(from)};
}

// Slides by ratio, as pitch is heard: halfway from 200 to 800 is 400, not 500.
float slide(const std::vector<float>& frequencies, float progress) {
  auto [from, to, share] = between(frequencies.size(), progress);
  return frequencies[from] * std::pow(frequencies[to] / frequencies[from], share);
}

float swing(const Wobble& wobble, float time) { return wobble.depth * std::sin(2 * halfTurn * wobble.rate * time); }

/// Rounds a wave's jump at phase 0, which would otherwise whistle at high pitches.
float roundedJump(float phase, float step) {
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

// The bare ramp falls from 1 to -1 where the phase wraps; with the correction both sides meet at
// 0.
float saw(float phase, float step) { return 2 * phase - 1 - roundedJump(phase, step); }

} // namespace

void ToneGenerator::Filter::tune(float frequency, float resonance) {
  gain_ = std::tan(halfTurn * std::min(frequency, highestFrequency) / sampleRate);
  damping_ = 1 / resonance;
  scale_ = 1 / (1 + gain_ * (gain_ + damping_));
}

// High is solved first from the stored state, and band and low follow from it. The state kept for
// the next sample differs from the outputs. Damping scales the band so that its peak gain is 1 at
// any resonance.
ToneGenerator::Filter::Bands ToneGenerator::Filter::pass(float sample) {
  float high = (sample - (gain_ + damping_) * band_ - low_) * scale_;
  float band = gain_ * high + band_;
  float low = gain_ * band + low_;
  band_ = band + gain_ * high;
  low_ = low + gain_ * band;
  return {low, band * damping_, high};
}

// The tone is kept by reference and must outlive the generator.
ToneGenerator::ToneGenerator(const Tone& tone, float held, float semitones, unsigned seed)
    : tone_(tone), held_(held), semitones_(semitones), noise_(seed * 2654435761u) {}

Samples ToneGenerator::generate() {
  Samples samples(static_cast<size_t>((held_ + tone_.release) * sampleRate));
  float loudness = 0;
  for (size_t start = 0; start < samples.size(); start += blockSize) {
    const size_t end = std::min(start + blockSize, samples.size());
    retune(static_cast<float>(start) / sampleRate);
    // The last block fades to 0, so that the stroke does not end in a click.
    const float goal = end == samples.size() ? 0 : loudnessAt(static_cast<float>(end) / sampleRate);
    const float rise = (goal - loudness) / static_cast<float>(end - start);
    for (size_t i = start; i < end; ++i, loudness += rise) samples[i] = filter(oscillate()) * loudness;
  }
  return samples;
}

void ToneGenerator::retune(float time) {
  const float progress = std::min(time / held_, 1.0f);
  // Twelve semitones double the pitch. The vibrato's depth is in semitones as well.
  const float pitch = slide(tone_.pitch, progress) * std::exp2((semitones_ + swing(tone_.vibrato, time)) / 12);
  // The limit keeps the step at 0.45 or less, so oscillate can wrap the phase with one
  // subtraction.
  phaseStep_ = std::min(pitch, highestFrequency) / sampleRate;
  if (!tone_.lowpass.empty()) lowpass_.tune(slide(tone_.lowpass, progress), tone_.resonance);
  if (!tone_.highpass.empty()) highpass_.tune(slide(tone_.highpass, progress), tone_.resonance);
  if (!tone_.vowels.empty()) shapeMouth(progress);
}

void ToneGenerator::shapeMouth(float progress) {
  auto [from, to, share] = between(tone_.vowels.size(), progress);
  // A letter's position in knownVowels is its row in formantFrequencies, so both must keep the
  // same order.
  const float* first = formantFrequencies[knownVowels.find(tone_.vowels[from])];
  const float* second = formantFrequencies[knownVowels.find(tone_.vowels[to])];
  for (size_t i = 0; i < formants_.size(); ++i) {
    formants_[i].tune(std::lerp(first[i], second[i], share), formantResonance);
  }
}

float ToneGenerator::loudnessAt(float time) const {
  float loudness = 1;
  if (time < tone_.attack) {
    loudness = time / tone_.attack;
  } else if (tone_.decay > 0) {
    // After one decay time exp(-3) leaves about 5% of the fall: with a sustain of 0.4, loudness is
    // then about 0.43.
    loudness = std::lerp(tone_.sustain, 1.0f, std::exp(-3 * (time - tone_.attack) / tone_.decay));
  }
  if (time > held_) loudness *= std::max(0.0f, 1 - (time - held_) / tone_.release);
  // Tremolo only lowers the loudness: with a depth of 0.5 the factor moves between 0.5 and 1.
  return loudness * (1 - (tone_.tremolo.depth - swing(tone_.tremolo, time)) / 2);
}

float ToneGenerator::oscillate() {
  phase_ += phaseStep_;
  if (phase_ >= 1) phase_ -= 1;
  switch (tone_.wave) {
    case Wave::Sine: return std::sin(2 * halfTurn * phase_);
    case Wave::Triangle: return 1 - 4 * std::abs(phase_ - 0.5f);
    // Two saws half a turn apart cancel each other's slope, leaving -1 in the first half of the
    // turn and 1 in the second.
    case Wave::Square: return saw(phase_, phaseStep_) - saw(phase_ + (phase_ < 0.5f ? 0.5f : -0.5f), phaseStep_);
    case Wave::Saw: return saw(phase_, phaseStep_);
    case Wave::Noise: return 2 * static_cast<float>(noise_()) / static_cast<float>(std::minstd_rand::max()) - 1;
  }
  return 0;
}

float ToneGenerator::filter(float sample) {
  if (!tone_.vowels.empty()) {
    float voiced = 0;
    for (size_t i = 0; i < formants_.size(); ++i) voiced += formants_[i].pass(sample).band * formantVolumes[i];
    sample = voiced;
  }
  if (!tone_.lowpass.empty()) sample = lowpass_.pass(sample).low;
  if (!tone_.highpass.empty()) sample = highpass_.pass(sample).high;
  return sample;
}

} // namespace brixo
