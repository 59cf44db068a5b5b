/*
 * Stores each trace line under its kind and copies it to the file if one is open. Errors are also
 * gathered in a list of their own, which `mark` leaves alone.
 */
#include "playtest/TraceLog.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "playtest/Errors.h"

namespace brixo::playtest {

TraceLog::TraceLog(const std::filesystem::path& file) {
  if (file.empty()) return;
  file_.open(file);
  if (!file_) throw ScriptError(fmt::format("cannot write {}", file.string()));
}

std::vector<std::string> TraceLog::lines(std::string_view kind, std::string_view part) const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (line.kind == kind && text::contains(line.text, part)) texts.push_back(line.text);
  }
  return texts;
}

void TraceLog::add(std::string_view kind, std::string_view text) {
  if (muted) return;
  // A line break becomes a backslash and an n, so an entry fills one line in the file; `lines`
  // searches this escaped text.
  const Line& line = lines_.emplace_back(Line{std::string(kind), text::replaceAll(text, "\n", "\\n")});
  if (kind == "error") errors_.push_back(fmt::format("{}: error {}", doing, line.text));
  if (file_.is_open()) file_ << fmt::format("{:.3f} {} {}\n", now, kind, line.text);
}

} // namespace brixo::playtest
