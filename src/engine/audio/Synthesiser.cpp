/*
 * Turns a score into finished samples. Each voice's strokes are added into one mix, which may grow
 * past the score's length. Echo, folding or cutting of the tail, and scaling to the peak then
 * follow in that order, so the peak is measured on what is really heard.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/ToneGenerator.h"

namespace brixo {
namespace {

size_t sampleAt(double seconds) { return static_cast<size_t>(std::llround(seconds * sampleRate)); }

void addInto(Samples& mix, const Samples& samples, size_t start, float volume) {
  if (mix.size() < start + samples.size()) mix.resize(start + samples.size());
  for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * volume;
}

Samples strike(const std::vector<Tone>& tones, const Note& note) {
  Samples mix;
  unsigned seed = 0;
  for (const Tone& tone : tones) {
    double start = tone.at;
    for (float step : tone.steps) {
      ToneGenerator generator(tone, note.held > 0 ? note.held : tone.length, note.semitones + step, ++seed);
      addInto(mix, generator.generate(), sampleAt(start), tone.volume);
      start += tone.every;
    }
  }
  return mix;
}

void addVoice(Samples& mix, const Voice& voice) {
  // Start and volume are not in the key because they are applied only when the stroke is mixed in.
  std::map<std::pair<float, float>, Samples> strokes; // A tune has few different notes.
  for (const Note& note : voice.notes) {
    auto [stroke, isNew] = strokes.try_emplace({note.semitones, note.held});
    if (isNew) stroke->second = strike(voice.tones, note);
    addInto(mix, stroke->second, sampleAt(note.start), note.volume);
  }
}

void addEcho(Samples& mix, const Echo& echo) {
  if (echo.delay <= 0) return;
  // A copy, as addInto changes the mix and each repeat must add the dry sound alone. With an echo
  // volume of 0.5 the repeats come at 0.5, 0.25 and so on.
  const Samples dry = mix;
  float volume = 1;
  for (int repeat = 1; repeat <= Echo::repeats; ++repeat) {
    volume *= echo.volume;
    addInto(mix, dry, sampleAt(echo.delay * repeat), volume);
  }
}

void normalise(Samples& mix, float peak) {
  float loudest = 0;
  for (float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Silence has no loudest sample to divide by.
  if (loudest == 0) return;
  for (float& sample : mix) sample = sample / loudest * peak;
}

} // namespace

Samples synthesise(const Score& score) {
  // At least one sample, since the folding below takes a remainder by count.
  const size_t count = std::max<size_t>(sampleAt(score.length), 1);
  Samples mix(count);
  for (const Voice& voice : score.voices) addVoice(mix, voice);
  addEcho(mix, score.echo);
  if (score.seamless) {
    // The tail is folded onto the start: with a count of 100, sample 250 is added to sample 50.
    for (size_t i = count; i < mix.size(); ++i) mix[i % count] += mix[i];
  }
  mix.resize(count);
  mix.shrink_to_fit();
  normalise(mix, score.peak);
  return mix;
}

} // namespace brixo
