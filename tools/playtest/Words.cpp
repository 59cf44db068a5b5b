/*
 * Splits a script line into words up front, then hands them out through a cursor that only moves
 * forward. `take` is the one place that checks for a missing word, and the typed variants build on
 * it.
 */
#include "playtest/Words.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "playtest/Errors.h"

namespace brixo::playtest {
namespace {

constexpr std::string_view blanks = " \t\r";

/// Takes one word off the front of the line.
std::string takeWord(std::string_view& line) {
  std::string word;
  char quote = 0;
  // Quotes switch the mode without ending the word, so a"b c"d gives the single word ab cd.
  for (; !line.empty() && (quote || blanks.find(line[0]) == blanks.npos); line.remove_prefix(1)) {
    // Inside double quotes a backslash escapes only the four listed characters and otherwise stays
    // in the word; inside single quotes it never escapes.
    const bool escapes =
        line[0] == '\\' && line.size() > 1 && (!quote || (quote == '"' && text::contains("\"\\$`", line.substr(1, 1))));
    if (escapes) {
      line.remove_prefix(1);
      word += line[0];
    } else if (quote ? line[0] == quote : line[0] == '"' || line[0] == '\'') {
      quote = quote ? '\0' : line[0];
    } else {
      word += line[0];
    }
  }
  if (quote) throw ScriptError("a quote is not closed");
  return word;
}

} // namespace

Words::Words(std::string_view line) {
  while (true) {
    // With only blanks left the search returns npos, which `min` cuts to the length. A '#' counts
    // only where a word would start, so a#b is one word.
    line.remove_prefix(std::min(line.find_first_not_of(blanks), line.size()));
    if (line.empty() || line[0] == '#') return;
    words_.push_back(takeWord(line));
  }
}

std::string Words::take(std::string_view what) {
  if (empty()) throw ScriptError(fmt::format("{} is missing", what));
  return words_[next_++];
}

bool Words::takeIf(std::string_view word) {
  if (empty() || words_[next_] != word) return false;
  ++next_;
  return true;
}

int Words::takeInt(std::string_view what) {
  const std::string word = take(what);
  const auto number = text::toInt(word);
  if (!number) throw ScriptError(fmt::format("{} must be a whole number, not \"{}\"", what, word));
  return *number;
}

float Words::takeSeconds() {
  const std::string word = take("SECONDS");
  const auto seconds = text::toFloat(word);
  // The negated range also rejects NaN, for which both comparisons are false.
  if (!seconds || !(*seconds >= 0 && *seconds < 1e7f)) throw ScriptError(fmt::format("\"{}\" is no duration", word));
  return *seconds;
}

void Words::requireEnd() const {
  if (!empty()) throw ScriptError(fmt::format("\"{}\" is one word too many", words_[next_]));
}

} // namespace brixo::playtest
