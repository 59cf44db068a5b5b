#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/Vector.h"
#include "engine/window/Frame.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace brixo {

struct Display;
class Input;

/// The desktop window. It can take any size, and keeps the upright picture of its `Frame` in its middle. The mouse is
/// the finger.
class Window {
public:
  enum class Change { Minimised, Restored, FocusLost, FocusGained, Closed };

  struct Options {
    std::string title;
    /// Drawn into but never seen, for screenshots. Needs no desktop.
    bool offScreen = false;
    /// Off screen: the window's size, which frames the picture as a desktop window does. Zero: the display's, which
    /// the picture fills whatever its shape.
    int width = 0, height = 0;
  };

  /// Opens at the size of `display`, and from then on keeps `display` up to date. Throws if it cannot open.
  Window(Display& display, const Options& options);
  Window(const Window&) = delete;
  ~Window();

  /// Feeds `input` with what the player did, and answers what became of the window. While minimised it waits a
  /// little for news, so that a paused game does not spin.
  std::vector<Change> poll(Input& input);
  /// Sleeps for what is left of the frame at the display's target rate.
  void pace();

  bool isOffScreen() const { return offScreen_; }
  /// Where the picture lies in the window.
  const Frame& frame() const { return frame_; }
  SDL_Renderer* target() const { return target_; }
  void present();

private:
  void close();
  void fitPicture();
  void feed(const SDL_Event& event, Input& input) const;
  void notice(int windowEvent, Input& input, std::vector<Change>& changes);
  Vec2 toDisplay(int x, int y) const;

  Display& display_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  Frame frame_;
  bool offScreen_;
  bool framesOffScreen_;
  bool minimised_ = false;
  bool synced_ = false;
  std::chrono::steady_clock::time_point frameDue_;
};

} // namespace brixo
