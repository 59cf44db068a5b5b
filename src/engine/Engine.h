#pragma once

#include <filesystem>
#include <vector>

#include "base/Event.h"
#include "base/Service.h"
#include "engine/animation/Stage.h"
#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/SceneLoader.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "engine/window/Display.h"
#include "engine/window/Input.h"

namespace brixo {

/// Owns the engine's services and runs their frame. It needs no window.
class Engine {
public:
  struct Options {
    /// An earlier folder lies over a later one.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataFolder;
  };

  /// Throws DataFolderInUse while another copy of the game runs on the data folder.
  explicit Engine(const Options& options);
  Engine(const Engine&) = delete;
  ~Engine();

  /// Raised once the frame's clock and input are set and before any hook: where the outside world delivers.
  Event<> onFrameBegin;
  /// The app has gone to the background or come back, and the scene has been told.
  Event<bool> onPaused;

  /// `seconds` is the time since the last frame. While paused, nothing but a simulated wall clock moves.
  void frame(float seconds);
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }
  void setFocused(bool focused);
  /// Asks whoever runs the frames to end the app after this one.
  void requestQuit() { quitRequested_ = true; }
  bool isQuitRequested() const { return quitRequested_; }
  /// The orderly end: the pause call, the quit call, and the scene's destruction.
  void quit();

private:
  void commitPreferences();

  Provided<Engine> provided_{*this};
  bool paused_ = false, focused_ = true, quitRequested_ = false;
  double preferencesRetryAt_ = 0;

  DataFolder dataFolder_;
  Preferences preferences_{dataFolder_.path()};
  Http http_;
  ContentFiles files_;
  FrameClock frameClock_;
  WallClock wallClock_;
  Display display_;
  Provided<Display> providedDisplay_{display_};
  Input input_;
  Provided<Input> providedInput_{input_};
  Renderer renderer_;

  Scheduler scheduler_;
  Dispatcher dispatcher_;
  Stage stage_;
  Tweens tweens_;
  Ui ui_{renderer_};
  Physics physics_;
  Audio audio_;

  Content content_;
  SceneLoader sceneLoader_;
  /// Last, so that its components end while everything they use is still there.
  Scene scene_;
};

inline Engine& engine() { return service<Engine>(); }

} // namespace brixo
