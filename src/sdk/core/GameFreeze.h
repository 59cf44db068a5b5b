#pragma once

#include "base/Event.h"

namespace brixo {

/// Holds game time still under the first-open ad and the ad on return to the app.
class GameFreeze {
public:
  /// Above 0 while the game is frozen; it counts the frozen frames.
  int flagTimeScale = 0;
  /// Hears true at `freeze` and false at `release`.
  Event<bool> CBPauseGame;

  void freeze();
  void release();
  /// Lets game time run again and tells no one.
  void thaw();
  /// Once a frame: a touch frees a game whose ad never reported its end.
  void tick();
};

GameFreeze& gameFreeze();

} // namespace brixo
