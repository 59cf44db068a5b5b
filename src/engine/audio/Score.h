#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"

namespace brixo {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A regular swing of a tone's pitch (in semitones) or loudness (0 to 1).
struct Wobble {
  float rate = 0, depth = 0;

  static constexpr auto fields() { return Fields{FIELD(rate), FIELD(depth)}; }
};

/// One layer of a sound: an oscillator with its envelope and filters. Times are seconds. A list of frequencies or
/// vowels is a slide through its entries.
struct Tone {
  Wave wave = Wave::Sine;
  std::vector<float> pitch = {440};
  float volume = 1;
  float at = 0;
  float length = 0.1f; ///< Until the release begins.
  float attack = 0.004f;
  float decay = 0; ///< The time in which the level falls to a twentieth of its way to `sustain`; 0 holds it.
  float sustain = 0;
  float release = 0.03f;
  Wobble vibrato, tremolo;
  std::vector<float> lowpass, highpass;
  float resonance = 0.7f;
  std::string vowels;
  std::vector<float> steps = {0}; ///< The tone sounds once for each entry, that many semitones higher.
  float every = 0;                ///< The time from one step to the next; 0 makes a chord.

  static constexpr auto fields() {
    return Fields{FIELD(wave),     FIELD(pitch),     FIELD(volume),  FIELD(at),      FIELD(length),  FIELD(attack),
                  FIELD(decay),    FIELD(sustain),   FIELD(release), FIELD(vibrato), FIELD(tremolo), FIELD(lowpass),
                  FIELD(highpass), FIELD(resonance), FIELD(vowels),  FIELD(steps),   FIELD(every)};
  }
};

/// Fading repeats of the whole sound.
struct Echo {
  static constexpr int repeats = 3;

  float delay = 0, volume = 0.25f;

  static constexpr auto fields() { return Fields{FIELD(delay), FIELD(volume)}; }
};

/// One stroke of an instrument.
struct Note {
  double start = 0;
  float held = 0;      ///< Replaces the length of the instrument's tones; 0 keeps it.
  float semitones = 0; ///< Above the tones' own pitch.
  float volume = 1;
};

/// An instrument and all that it plays.
struct Voice {
  std::vector<Tone> tones;
  std::vector<Note> notes;
};

/// All that is needed to synthesise a sound or a piece of music.
struct Score {
  std::string name;
  std::vector<Voice> voices;
  Echo echo;
  float peak = 1; ///< The loudest sample is brought to this level.
  double length = 0;
  bool seamless = false; ///< What rings on past the end sounds at the beginning.
};

} // namespace brixo
