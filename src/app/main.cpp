/*
 * Turns the command line into the app's options and plays on the desktop until the player leaves.
 * Exceptions from building or running the app end as one line on the console and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/App.h"
#include "app/Desktop.h"
#include "base/Random.h"
#include "base/Trace.h"
#include "engine/storage/DataFolder.h"

namespace {

/// Unlike fmt::print it never throws: the console may be a file on a full disk, and play goes on.
void say(const std::string& line) { std::fputs(line.c_str(), stderr); }

} // namespace

int main(int count, char** words) {
  using namespace brixo;

  App::Options options{.sandbox = {.seed = Random::freshSeed(), .lockstep = false, .sealed = false}};
  std::string scene(App::bootScene);
  bool verbose = false;

  CLI::App line("Brixo");
  line.add_option("--data", options.dataFolder, "Where the game keeps its saves");
  line.add_option("--content", options.contentOverlay, "Files to lay over the game's content")
      ->check(CLI::ExistingDirectory);
  line.add_option("--scene", scene, "The scene to begin with");
  line.add_flag("--verbose", verbose, "Prints everything that leaves the app, not only errors");
  // Returns from main by itself on a bad argument or a request for help; options not given keep
  // the values set above.
  CLI11_PARSE(line, count, words);

  // Declared outside the try block, so it still listens while the app is being destroyed.
  const TraceListener console([verbose](std::string_view kind, std::string_view text) {
    if (verbose || kind == "error") say(fmt::format("{} {}\n", kind, text));
  });
  try {
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::usualPath();
    App app(options);
    playOnDesktop(app, scene);
    return 0;
  } catch (const std::exception& error) {
    say(fmt::format("brixo: {}\n", error.what()));
    return 1;
  }
}
