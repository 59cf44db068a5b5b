#pragma once

#include <functional>
#include <optional>

#include "app/App.h"
#include "base/Random.h"
#include "engine/storage/TemporaryFolder.h"
#include "playtest/FrameStats.h"
#include "playtest/TraceLog.h"

namespace brixo::playtest {

/// One run of the real app without a window, at a fixed step and on a simulated clock.
class Session {
public:
  static constexpr int framesPerSecond = 60;

  struct Options {
    /// A fresh temporary folder when empty.
    std::filesystem::path dataFolder;
    /// Laid over the game's own content.
    std::filesystem::path contentFolder;
    std::filesystem::path traceFile;
    uint64_t seed = 1;
    int width = 540, height = 960;
    bool drawsEveryFrame = false;
  };

  explicit Session(const Options& options);

  /// The scene that `start` loads.
  std::string firstScene{App::bootScene};

  void start();
  bool hasStarted() const { return started_; }
  /// The app has quit, by itself or through `quit`. Frames then only pass time.
  bool hasQuit() const { return quit_; }
  void quit();
  /// For a kill, after which no destructor runs.
  void removeTemporaryData() { temporary_.reset(); }

  void frame();
  void wait(float seconds);
  /// Runs frames until it holds; answers false when the time is up first.
  bool until(float seconds, const std::function<bool()>& holds);
  /// The seconds of all frames so far.
  double time() const { return static_cast<double>(frames_) / framesPerSecond; }

  /// The finger, in the display's pixels with y up. The app notices in the next frame.
  Input& pointer() { return service<Input>(); }
  /// Presses, runs a frame, releases, runs a frame.
  void tap(Vec2 point);

  void mark();
  /// Over the frames since the mark.
  std::string stats() const { return stats_.json(quit_ ? nodesAtQuit_ : scene().nodeCount()); }

  TraceLog& trace() { return trace_; }
  Sandbox& sandbox() { return app_.sandbox(); }
  /// For the script's own choices, apart from the game's and the sandbox's.
  Random& random() { return random_; }

private:
  App::Options appOptions(const Options& options);

  std::optional<TemporaryFolder> temporary_;
  TraceLog trace_;
  App app_;
  FrameStats stats_;
  Random random_;
  bool drawsEveryFrame_;
  bool started_ = false, quit_ = false;
  int64_t frames_ = 0;
  int nodesAtQuit_ = 0;
};

} // namespace brixo::playtest
