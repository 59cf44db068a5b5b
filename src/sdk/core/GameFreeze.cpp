#include "sdk/core/GameFreeze.h"

#include "engine/time/FrameClock.h"
#include "engine/window/Input.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {
namespace {

constexpr int framesBeforeRescue = 200;

} // namespace

GameFreeze& gameFreeze() {
  static GameFreeze freeze;
  return freeze;
}

void GameFreeze::freeze() {
  flagTimeScale = 1;
  frameClock().timeScale = 0;
  CBPauseGame.raise(true);
}

void GameFreeze::release() {
  thaw();
  CBPauseGame.raise(false);
}

void GameFreeze::thaw() {
  flagTimeScale = 0;
  frameClock().timeScale = 1;
}

void GameFreeze::tick() {
  if (flagTimeScale <= 0 || frameClock().timeScale != 0) return;
  if (++flagTimeScale <= framesBeforeRescue || !service<Input>().pointerHeld()) return;
  thaw();
  waitOverlays().hidePopupShowFirstAds();
}

} // namespace brixo
