/*
 * Drives the app one fixed frame at a time and counts those frames as its time. `wait`, `until`
 * and `tap` all go through `frame`, which also feeds the statistics and notices when the app asks
 * to quit. `start` must come before the first frame.
 */
#include "playtest/Session.h"

#include <chrono>

#include "base/Numbers.h"
#include "engine/render/Renderer.h"
#include "playtest/Errors.h"

namespace brixo::playtest {
namespace {

constexpr int64_t usualUnixMillis = 1'800'000'000'000;

int framesIn(float seconds) { return ceilToInt(seconds * Session::framesPerSecond - 0.01f); }

} // namespace

// `random_` takes the complement of the seed that the sandbox gets, so that the two do not start
// from the same number.
Session::Session(const Options& options)
    : trace_(options.traceFile),
      app_(appOptions(options)),
      random_(~options.seed),
      drawsEveryFrame_(options.drawsEveryFrame) {
  wallClock().set(usualUnixMillis);
  // Off screen as on the desktop, a window of any shape holds the upright picture that the game lays out for.
  renderer().frameOffScreen(options.width, options.height);
}

// Runs while `app_` is being constructed and may fill `temporary_`, which must therefore stay
// declared before `app_`.
App::Options Session::appOptions(const Options& options) {
  return {.dataFolder = options.dataFolder.empty() ? temporary_.emplace().path() : options.dataFolder,
          .contentOverlay = options.contentFolder,
          .sandbox = {.seed = options.seed, .lockstep = true, .sealed = true}};
}

void Session::start() {
  if (std::exchange(started_, true)) throw ScriptError("the app has already started");
  app_.start(firstScene);
}

void Session::quit() {
  if (!started_ || std::exchange(quit_, true)) return;
  // Counted before the app shuts down, because `stats` reports this number afterwards.
  nodesAtQuit_ = scene().nodeCount();
  app_.quit();
}

void Session::frame() {
  if (!started_) throw ScriptError("the app has not started");
  // Time passes even after quitting or while paused, so loops that wait for a time still end.
  ++frames_;
  trace_.now = time();
  if (quit_) return;

  const auto began = std::chrono::steady_clock::now();
  engine().frame(1.f / framesPerSecond);
  if (engine().isPaused()) return;
  if (drawsEveryFrame_) renderer().draw();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
  stats_.add(took.count(), drawsEveryFrame_ ? renderer().drawCalls() : 0);
  if (engine().isQuitRequested()) quit();
}

void Session::wait(float seconds) {
  for (int left = framesIn(seconds); left > 0; --left) frame();
}

bool Session::until(float seconds, const std::function<bool()>& holds) {
  // Tests before the first frame and again after the last, so zero seconds mean one test and no
  // frame.
  for (int left = framesIn(seconds); !holds(); --left) {
    if (left <= 0) return false;
    frame();
  }
  return true;
}

void Session::tap(Vec2 point) {
  pointer().press(point);
  frame();
  pointer().release();
  frame();
}

void Session::mark() {
  trace_.mark();
  stats_.mark();
}

} // namespace brixo::playtest
