#pragma once

#include "base/Event.h"
#include "game/common/Singleton.h"

namespace brixo {

/// IO is survival.
enum class GameMode { CAMPAIGN, IO, TOWERHERO, PVP };

enum class GameState {
  /// The main menu over the demo arena.
  LOBBY,
  /// A mode is being entered or runs outside the arena, or a match has not begun or is on hold at its end.
  READY,
  RUNNING,
  PAUSE,
};

/// What a mode knows of GameManager, which stands above all modes: the state of the match, and the ways out of it.
class GameFlow : public Singleton<GameFlow> {
public:
  static inline GameState gameState = GameState::LOBBY;
  static inline GameMode gameMode = GameMode::CAMPAIGN;
  static inline Event<> onMatchStart, onPause, onResume;

  /// The arena match on screen has begun. Teams act only from then on.
  bool isStarted = false;

  virtual void StartGame(GameMode newMode) = 0;
  virtual void BackToMainMenu() = 0;

  /// A state of the match, not of time: tweens, clips and timers go on.
  static void Pause() {
    gameState = GameState::PAUSE;
    onPause.raise();
  }
  static void Resume() {
    gameState = GameState::RUNNING;
    onResume.raise();
  }
  static void SwitchGameState(GameState newState) { gameState = newState; }
};

} // namespace brixo
