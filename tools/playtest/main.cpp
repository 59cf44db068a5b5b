/*
 * Reads the arguments, plays one script in a session and turns the outcome into the exit status.
 * Whatever goes wrong before the script runs ends in `main` as `Unusable`, while a failed script
 * or a logged error gives `Failed`.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "base/Text.h"
#include "playtest/Errors.h"
#include "playtest/Script.h"

namespace {

using namespace brixo;
using namespace brixo::playtest;

enum Status { Held = 0, Failed = 1, Unusable = 2 };

struct Arguments {
  Session::Options session;
  std::string size = "540x960";
  std::string script;
  bool stats = false;
};

// The options are bound by reference, so `arguments` must outlive the parse; what the user leaves
// out keeps its default.
void describe(CLI::App& line, Arguments& arguments) {
  line.add_option("--data", arguments.session.dataFolder, "The data folder; by default a fresh temporary one");
  line.add_option("--seed", arguments.session.seed, "Seeds the game, the sandbox and the monkey");
  line.add_option("--size", arguments.size,
                  "The window in pixels, such as 540x960; a wide one frames the game upright");
  line.add_option("--content", arguments.session.contentFolder, "Files to lay over content/")
      ->check(CLI::ExistingDirectory);
  line.add_option("--trace", arguments.session.traceFile, "Writes a line here for everything that leaves the app");
  line.add_flag("--draw", arguments.session.drawsEveryFrame, "Draws every frame, not only those of screenshots");
  line.add_flag("--stats", arguments.stats, "Prints what the frames since the last mark cost");
  line.add_option("SCRIPT", arguments.script, "A file, or - for the standard input")->required();
}

void applySize(const std::string& size, Session::Options& options) {
  // A side that is no number becomes 0 and fails the range check below. A lone 540 would serve as
  // both front and back, so the count of sides is checked too.
  const auto sides = text::split(size, "x");
  options.width = text::toInt(sides.front()).value_or(0);
  options.height = text::toInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(options.width, options.height) < 1 ||
      std::max(options.width, options.height) > 8192) {
    throw ScriptError(fmt::format("\"{}\" is no screen size", size));
  }
}

std::string readScript(const std::string& path) {
  std::ifstream file(path);
  // For "-" the file stream goes unused, so it does not matter whether it opened.
  std::istream& source = path == "-" ? std::cin : file;
  if (!source) throw ScriptError(fmt::format("cannot read {}", path));
  return {std::istreambuf_iterator<char>(source), {}};
}

Status complain(std::string_view problem, Status status) {
  fmt::print(stderr, "playtest: {}\n", problem);
  return status;
}

Status report(Session& session, const Arguments& arguments, Status status) {
  constexpr size_t mostErrorsShown = 10;
  const auto& errors = session.trace().errors();
  // A logged error turns even a script that held into `Failed`. Only the first ten are printed.
  for (size_t i = 0; i < std::min(errors.size(), mostErrorsShown); ++i) status = complain(errors[i], Failed);
  if (arguments.stats) fmt::print("{}\n", session.stats());
  session.trace().flush();
  return status;
}

Status play(Arguments& arguments) {
  applySize(arguments.size, arguments.session);
  const Script script(readScript(arguments.script));
  Session session(arguments.session);
  Status status = Held;
  try {
    script.run(session);
  } catch (const Failure& failure) {
    status = complain(failure.what(), Failed);
  } catch (const Killed&) {
    // `_Exit` runs no destructors and need not flush streams, so the trace, the temporary data and
    // the C streams are dealt with by hand first. Here the session is not asked to quit.
    status = report(session, arguments, Held);
    session.removeTemporaryData();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  // Quitting comes before the report, so errors logged on the way out still count, also after a
  // failed script.
  session.quit();
  return report(session, arguments, status);
}

} // namespace

int main(int count, char** words) {
  CLI::App line("Plays Brixo from a script, without a window.");
  Arguments arguments;
  describe(line, arguments);
  try {
    line.parse(count, words);
    return play(arguments);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError too, with exit code 0. Other codes are folded
    // into `Unusable`, and this handler must precede the general one, which would catch them as
    // well.
    return line.exit(error) == 0 ? Held : Unusable;
  } catch (const std::exception& error) {
    return complain(error.what(), Unusable);
  }
}
