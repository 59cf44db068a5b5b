/*
 * Splits a bar into words, gives each an equal step of its time and turns it into notes, a longer
 * hold or silence. Notes are appended in the order of time, which lets a hold find the latest
 * stroke at the end of the list, even one from an earlier bar.
 */
#include "engine/audio/Notation.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Text.h"

namespace brixo {
namespace {

/// The share of its last step for which a note sounds, so that repeated notes are heard apart.
constexpr double articulation = 0.85;
constexpr float softStroke = 0.5f;

/// From the A of the fourth octave.
float semitonesOf(std::string_view name) {
  // A letter's place is its semitone above C; the spaces stand for the black keys.
  constexpr std::string_view scale = "C D EF G A B";
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if ((name.size() != 2 && !sharp && !flat) || scale.find(name[0]) == scale.npos || name.back() < '0' ||
      name.back() > '8') {
    throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
  }
  const int degree = static_cast<int>(scale.find(name[0])) + sharp - flat;
  // "A4" gives 9 - 9 + 0 = 0, "C5" gives 0 - 9 + 12 = 3 and "Bb3" gives 10 - 9 - 12 = -11.
  return static_cast<float>(degree - 9 + 12 * (name.back() - '4'));
}

void hold(std::vector<Note>& notes, double start, double step) {
  if (notes.empty()) throw std::invalid_argument("\"-\" has no note to hold");
  const double struck = notes.back().start;
  // The notes of a chord share one start, so all of them are held. With steps of 0.5, "C5 -"
  // lengthens the note from 0.425 to 0.925.
  for (auto note = notes.rbegin(); note != notes.rend() && note->start == struck; ++note) {
    note->held = static_cast<float>(start + step * articulation - struck);
  }
}

void addWord(std::vector<Note>& notes, std::string_view word, double start, double step) {
  if (word == ".") return;
  if (word == "-") return hold(notes, start, step);
  if (word == "x" || word == "o") return notes.push_back({.start = start, .volume = word == "o" ? softStroke : 1});
  for (const auto& name : text::split(word, "+")) {
    notes.push_back({.start = start, .held = static_cast<float>(step * articulation), .semitones = semitonesOf(name)});
  }
}

} // namespace

void addBar(std::vector<Note>& notes, std::string_view bar, double start, double length) {
  const auto words = text::splitNonEmpty(bar, " ");
  const auto steps = static_cast<double>(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    addWord(notes, words[i], start + length * static_cast<double>(i) / steps, length / steps);
  }
}

} // namespace brixo
