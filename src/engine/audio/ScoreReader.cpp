/*
 * Turns content into a score and checks it on the way. The presence of "voices" chooses the
 * format: a sound becomes one voice with a single stroke, a piece of music one voice for each
 * entry, with its bars written out as notes. Both formats share the echo and peak, which are read
 * first because a sound's length depends on its echo, and the limit on length, which is checked
 * last.
 */
#include "engine/audio/ScoreReader.h"

#include <algorithm>

#include "engine/audio/Notation.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/content/Register.h"

namespace brixo {
namespace {

// In seconds. The message in `readScore` repeats the number, so the two must change together.
constexpr double longestScore = 180;

/// The tones of one stroke, checked so that the synthesiser can trust them.
struct Instrument {
  std::vector<Tone> tones;

  static Instrument fromContent(const ContentReader& reader);
};

REGISTER_TABLE("instruments/", Instrument);

Tone readTone(const ContentReader& reader) {
  const auto tone = reader.as<Tone>();
  const auto require = [&](bool holds, std::string_view rule) {
    if (!holds) reader.fail(rule);
  };
  const auto audible = [](const auto& all) { return std::ranges::all_of(all, [](float hertz) { return hertz > 0; }); };
  require(!tone.pitch.empty() && !tone.steps.empty(), "pitch and steps must not be empty");
  // An empty list of filter frequencies passes.
  require(audible(tone.pitch) && audible(tone.lowpass) && audible(tone.highpass), "frequencies must be above 0");
  require(std::min({tone.length, tone.release, tone.resonance}) > 0, "length, release and resonance must be above 0");
  require(std::min({tone.at, tone.attack, tone.decay, tone.every}) >= 0, "times must not be negative");
  require(tone.vowels.find_first_not_of(ToneGenerator::knownVowels) == std::string::npos, "vowels are a, e, i, o, u");
  return tone;
}

Instrument Instrument::fromContent(const ContentReader& reader) {
  Instrument instrument;
  for (const ContentReader& tone : reader.elements()) instrument.tones.push_back(readTone(tone));
  return instrument;
}

/// A list of tones, or the name of a file of content/instruments.
std::vector<Tone> readInstrument(const ContentReader& reader) {
  if (!reader.isText()) return reader.as<Instrument>().tones;
  return reader.blame([&] { return table<Instrument>("instruments/" + reader.as<std::string>()).tones; });
}

double endOf(const Tone& tone) {
  // Needs at least one step, which `readTone` requires, as the unsigned size would wrap. With at
  // 0.1, three steps every 0.2, length 0.1 and release 0.05, the end is 0.65.
  return tone.at + tone.every * static_cast<float>(tone.steps.size() - 1) + tone.length + tone.release;
}

void readSound(Score& score, const ContentReader& file) {
  file.allowOnly({"tones", "loop", "peak", "echo"});
  // The default note starts at 0 and keeps the tones' own lengths, so their ends give the length
  // of the sound.
  score.voices.push_back({readInstrument(file["tones"]), {Note{}}});
  for (const Tone& tone : score.voices[0].tones) score.length = std::max(score.length, endOf(tone));
  // Without "loop" there is room for the last echo: tones that end at 0.65 with a delay of 0.1
  // make 0.95 seconds.
  score.length = file.valueOr("loop", score.length + score.echo.delay * Echo::repeats);
  score.seamless = file.find("loop").has_value();
}

/// A voice with fewer bars than the piece repeats them.
Voice readVoice(const ContentReader& reader, size_t barCount, double barLength) {
  reader.allowOnly({"instrument", "volume", "transpose", "bars"});
  Voice voice{readInstrument(reader["instrument"])};
  const auto bars = reader["bars"].elements();
  // In a piece of 8 bars, a voice with 2 plays its second one at index 5. A voice without bars
  // stays silent and never reaches the division by their number.
  for (size_t index = 0; index < barCount && !bars.empty(); ++index) {
    const ContentReader& bar = bars[index % bars.size()];
    const auto words = bar.as<std::string>();
    bar.blame([&] { addBar(voice.notes, words, static_cast<double>(index) * barLength, barLength); });
  }
  const float volume = reader.valueOr("volume", 1.f), transpose = reader.valueOr("transpose", 0.f);
  for (Note& note : voice.notes) {
    // Multiplying keeps the strokes' own dynamics: a soft one of 0.5 in a voice of volume 0.6 gets
    // 0.3.
    note.volume *= volume;
    note.semitones += transpose;
  }
  return voice;
}

void readMusic(Score& score, const ContentReader& file) {
  file.allowOnly({"voices", "tempo", "beats", "once", "peak", "echo"});
  const double tempo = file["tempo"].as<double>();
  if (tempo <= 0) file["tempo"].fail("must be above 0");
  const double barLength = file.valueOr("beats", 4) * 60 / tempo;
  const auto voices = file["voices"].elements();
  size_t barCount = 0;
  // The longest voice must be known before any is read, as the shorter ones are repeated to fill
  // its bars.
  for (const ContentReader& voice : voices) barCount = std::max(barCount, voice["bars"].elements().size());
  for (const ContentReader& voice : voices) score.voices.push_back(readVoice(voice, barCount, barLength));
  score.seamless = !file.valueOr("once", false);
  // A piece that plays once gets an extra bar to ring out: 8 bars of 2 seconds last 18 seconds, or
  // 16 as a loop.
  score.length = static_cast<double>(barCount + (score.seamless ? 0 : 1)) * barLength;
}

} // namespace

Score readScore(const ContentReader& file) {
  Score score{.echo = file.valueOr("echo", Echo()), .peak = file.valueOr("peak", 0.5f)};
  // The default passes, so "peak" is looked up here only when the file has it.
  if (score.peak <= 0 || score.peak > 1) file["peak"].fail("must be above 0 and at most 1");
  (file.find("voices") ? readMusic : readSound)(score, file);
  if (score.length <= 0 || score.length > longestScore) file.fail("must last between 0 and 180 seconds");
  return score;
}

} // namespace brixo
