#include "engine/Engine.h"

#include "base/Log.h"

namespace brixo {

Engine::Engine(const Options& options) : dataFolder_(options.dataFolder), files_(options.contentFolders) {}

Engine::~Engine() {
  scene_.clear();
  scheduler_.clear();
  tweens_.clear();
}

void Engine::frame(float seconds) {
  wallClock_.advance(seconds);
  if (paused_) return;
  frameClock_.advance(seconds);
  input_.beginFrame();
  runGuarded([this] { ui_.handle(input_); });

  runGuarded([this] { sceneLoader_.update(); });
  runGuarded([this] { onFrameBegin.raise(); });
  http_.deliver();
  dispatcher_.runPosted();

  scene_.update();
  scheduler_.resumeDue();

  stage_.update();
  tweens_.update();
  physics_.update();

  scene_.lateUpdate();
  runGuarded([this] { ui_.layOut(); });

  scheduler_.resumeAtEndOfFrame();
  scene_.removeDestroyed();
  commitPreferences();
}

void Engine::commitPreferences() {
  // A commit or a good copy that failed (a full disk) is tried again now and then, even with nothing new, so that
  // what waits for the disk goes soon after room is made there.
  constexpr double retrySeconds = 3;
  const bool isSettled = preferences_.commit() && !preferences_.owesGoodCopy();
  if (isSettled || frameClock_.unscaledTime() < preferencesRetryAt_) return;
  preferencesRetryAt_ = frameClock_.unscaledTime() + retrySeconds;
  preferences_.retry();
}

void Engine::setPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) setFocused(false);
  audio_.setPaused(paused);
  scene_.notifyPause(paused);
  if (paused) {
    preferences_.save();
    preferences_.keepGoodCopy();
  } else {
    setFocused(true);
  }
  onPaused.raise(paused);
}

void Engine::setFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) scene_.notifyFocus(focused);
}

void Engine::quit() {
  setPaused(true);
  scene_.notifyQuit();
  scene_.clear();
  preferences_.save();
}

} // namespace brixo
