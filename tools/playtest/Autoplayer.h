#pragma once

#include <memory>

#include "playtest/Session.h"

namespace brixo::playtest {

/// A competent player of one mode. It may look at the scene, but acts through the pointer only.
class Autoplayer {
public:
  /// Answers a player if its mode is on screen, and otherwise null.
  using Factory = std::unique_ptr<Autoplayer> (*)();

  virtual ~Autoplayer() = default;

  /// For a mode's source file: `const bool registered = Autoplayer::add(...)`.
  static bool add(Factory factory);
  /// Plays what is on screen until its player is done or the time is up. Throws Failure when nothing can be played.
  static void play(Session& session, float seconds);

private:
  /// A result or an offer shows.
  virtual bool isDone() const = 0;
  /// Moves the pointer before a frame. It may run frames of its own.
  virtual void act(Session& session) = 0;
};

} // namespace brixo::playtest
