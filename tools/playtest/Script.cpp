/*
 * Parses every line into a labelled step up front, then runs the steps in order. Both phases go
 * through `blame`, which puts the line's label before the message.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "playtest/Errors.h"

namespace brixo::playtest {
namespace {

void blame(const std::string& label, auto&& action) {
  try {
    // `ScriptError` must be caught first, because the handler for `std::exception` would turn it
    // into a `Failure`.
    action();
  } catch (const ScriptError& error) {
    throw ScriptError(fmt::format("{}: {}", label, error.what()));
  } catch (const std::exception& error) {
    throw Failure(fmt::format("{}: {}", label, error.what()));
  }
}

} // namespace

Script::Script(std::string_view text) {
  int number = 0;
  for (const std::string& line : text::split(text, "\n")) {
    const std::string label = fmt::format("line {}: {}", ++number, text::trim(line));
    blame(label, [&] {
      Words words(line);
      if (!words.empty()) lines_.push_back({label, takeCommand(words)});
      words.requireEnd();
    });
  }
}

void Script::run(Session& session) const {
  for (const Line& line : lines_) {
    // Set before the step, so the trace still names this line if the step throws.
    session.trace().doing = line.label;
    blame(line.label, [&] { line.step(session); });
  }
  session.trace().doing = "after the script";
}

} // namespace brixo::playtest
