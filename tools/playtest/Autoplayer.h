#pragma once

#include <functional>
#include <memory>

#include "playtest/Session.h"

namespace brixo::playtest {

enum class Skill {
  /// Plays as well as it can.
  Competent,
  /// Plays the arena as a newcomer does: late, short-sighted and now and then not at all.
  Novice,
};

/// A player of one mode. It may look at the scene, but acts through the pointer only.
class Autoplayer {
public:
  /// Answers a player if its mode is on screen and it plays with that skill, and otherwise null.
  using Factory = std::unique_ptr<Autoplayer> (*)(Session& session, Skill skill);

  virtual ~Autoplayer() = default;

  /// For a mode's source file: `const bool registered = Autoplayer::add(...)`.
  static bool add(Factory factory);
  /// Plays what is on screen until its player is done, the time is up or `stop` answers true after a frame. Throws
  /// Failure when nothing can be played.
  static void play(Session& session, float seconds, Skill skill = Skill::Competent,
                   const std::function<bool()>& stop = {});

private:
  /// A result or an offer shows.
  virtual bool isDone() const = 0;
  /// Moves the pointer before a frame. It may run frames of its own.
  virtual void act(Session& session) = 0;
};

} // namespace brixo::playtest
