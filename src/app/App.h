#pragma once

#include <filesystem>
#include <string_view>

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "sandbox/Sandbox.h"

namespace brixo {

/// The whole game, wired together: the engine, the world outside it, and the first scene. Whoever owns it runs the
/// engine's frames, in a window or from a script.
class App {
public:
  static constexpr std::string_view bootScene = "Boot";

  struct Options {
    std::filesystem::path dataFolder;
    /// Files that lie over the game's own content; may be empty.
    std::filesystem::path contentOverlay;
    /// Its seed also seeds the game.
    SandboxOptions sandbox;
  };

  explicit App(const Options& options);
  ~App();

  /// The folder beside the program.
  static std::filesystem::path contentFolder();

  void start(std::string_view scene = bootScene);
  void quit();

  Sandbox& sandbox() { return sandbox_; }

private:
  Engine engine_;
  Settings settings_{"settings.json"};
  Provided<Settings> providedSettings_{settings_};
  Sandbox sandbox_;
};

} // namespace brixo
