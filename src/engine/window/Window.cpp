#include "engine/window/Window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/window/Display.h"
#include "engine/window/Input.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, what its globals point to would be reported as our leaks.
extern "C" int dlclose(void*) { return 0; }
#ifndef __clang__
// g++ 12's sanitizer runtime guesses where the thread-local block of a loaded library, such as the graphics driver's,
// begins and ends from the 16 bytes in front of it. Wherever the C library allocates that block 16 bytes past a page
// boundary, the guess is garbage, and the leak check at exit crashes on it: so it is not made at all.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
#endif

namespace brixo {
namespace {

constexpr int minimisedWaitMs = 100;

std::optional<Key> keyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    default: return std::nullopt;
  }
}

void startVideo(bool offScreen) {
  if (offScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls such a window, so the signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  }
  // SDL falls back on drawing off screen, where the game would run on unseen.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open a window: there is no desktop");
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The display's size, or less on a desktop that is too low for it.
SDL_Point openingSize(const Display& display) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {display.width, display.height};
  const int height = std::min(display.height, desktop.h * 95 / 100);
  return {display.width * height / display.height, height};
}

} // namespace

Window::Window(Display& display, const Options& options)
    : display_(display), offScreen_(options.offScreen), framesOffScreen_(options.width > 0 && options.height > 0) {
  startVideo(offScreen_);
  const SDL_Point size = !offScreen_        ? openingSize(display)
                         : framesOffScreen_ ? SDL_Point{options.width, options.height}
                                            : SDL_Point{display.width, display.height};
  const Uint32 flags = offScreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (window_) target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!target_) {
    const std::string reason = SDL_GetError();
    close();
    throw std::runtime_error(fmt::format("cannot open a window: {}", reason));
  }
  if (!offScreen_) SDL_SetWindowMinimumSize(window_, 180, 320);
  fitPicture();
}

Window::~Window() { close(); }

void Window::close() {
  if (target_) SDL_DestroyRenderer(target_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::fitPicture() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(target_, &width, &height);
  frame_ = offScreen_ && !framesOffScreen_ ? Frame::whole(width, height) : Frame::within(width, height);
  display_.width = frame_.picture().width;
  display_.height = frame_.picture().height;
}

std::vector<Window::Change> Window::poll(Input& input) {
  if (minimised_) SDL_WaitEventTimeout(nullptr, minimisedWaitMs);
  std::vector<Change> changes;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) changes.push_back(Change::Closed);
    if (event.type == SDL_WINDOWEVENT) notice(event.window.event, input, changes);
    feed(event, input);
    // A frame shows one press at most, so what follows a release waits for the next.
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) break;
  }
  return changes;
}

void Window::feed(const SDL_Event& event, Input& input) const {
  switch (event.type) {
    case SDL_MOUSEMOTION: return input.move(toDisplay(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return input.turnWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT: return input.type(event.text.text);
    case SDL_KEYDOWN:
      if (const auto key = keyOf(event.key.keysym.sym)) input.strike(*key);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = toDisplay(event.button.x, event.button.y);
        input.move(point);
        event.type == SDL_MOUSEBUTTONDOWN ? input.press(point) : input.release();
      }
      return;
    default: return;
  }
}

void Window::notice(int windowEvent, Input& input, std::vector<Change>& changes) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return fitPicture();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return changes.push_back(Change::FocusGained);
    case SDL_WINDOWEVENT_FOCUS_LOST: input.release(); return changes.push_back(Change::FocusLost);
    case SDL_WINDOWEVENT_MINIMIZED:
      input.release();
      if (!std::exchange(minimised_, true)) changes.push_back(Change::Minimised);
      return;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      if (std::exchange(minimised_, false)) changes.push_back(Change::Restored);
      return;
    default: return;
  }
}

Vec2 Window::toDisplay(int x, int y) const {
  int points = 1, pixels = 1;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetRendererOutputSize(target_, &pixels, nullptr);
  const float density = static_cast<float>(pixels) / static_cast<float>(points);
  return frame_.toDisplay({(x + 0.5f) * density, (y + 0.5f) * density});
}

void Window::present() {
  if (offScreen_) {
    // Nothing else would wait for the frame to be drawn, and frames would pile up. The pixel is counted from the
    // viewport, and one outside it is not read at all: so from the window's corner.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderSetViewport(target_, nullptr);
    SDL_RenderReadPixels(target_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return;
  }
  const bool wantsSync = display_.verticalSync || display_.targetFrameRate <= 0;
  if (std::exchange(synced_, wantsSync) != wantsSync) SDL_RenderSetVSync(target_, wantsSync);
  SDL_RenderPresent(target_);
}

void Window::pace() {
  if (display_.targetFrameRate <= 0) return;
  const auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / display_.targetFrameRate;
  // A late frame is made up for by the next one, but a long stall is not.
  frameDue_ = std::max(frameDue_ + frame, std::chrono::steady_clock::now() - frame);
  std::this_thread::sleep_until(frameDue_);
}

} // namespace brixo
