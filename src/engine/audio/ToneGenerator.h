#pragma once

#include <array>
#include <random>
#include <string_view>

#include "engine/audio/Synthesiser.h"

namespace brixo {

/// Turns one stroke of one tone into samples.
class ToneGenerator {
public:
  static constexpr std::string_view knownVowels = "aeiou";

  ToneGenerator(const Tone& tone, float held, float semitones, unsigned seed);

  Samples generate();

private:
  /// A state-variable filter, which stays stable while its frequency slides.
  class Filter {
  public:
    struct Bands {
      float low, band, high;
    };

    void tune(float frequency, float resonance);
    Bands pass(float sample);

  private:
    float gain_ = 0, damping_ = 0, scale_ = 0;
    float band_ = 0, low_ = 0;
  };

  void retune(float time);
  void shapeMouth(float progress);
  float loudnessAt(float time) const;
  float oscillate();
  float filter(float sample);

  const Tone& tone_;
  float held_, semitones_;
  float phase_ = 0, phaseStep_ = 0;
  std::minstd_rand noise_; // Not the game's generator: hearing a sound must not change a seeded run.
  Filter lowpass_, highpass_;
  std::array<Filter, 3> formants_;
};

} // namespace brixo
