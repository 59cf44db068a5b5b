/*
 * Keeps a list of player factories, which modes add to during static initialisation, and plays
 * with the first one that answers a player.
 */
#include "playtest/Autoplayer.h"

#include "playtest/Errors.h"

namespace brixo::playtest {
namespace {

std::vector<Autoplayer::Factory>& factories() {
  // Being local to the function, the list exists by the first add, in whatever order the source
  // files are initialised.
  static std::vector<Autoplayer::Factory> all;
  return all;
}

std::unique_ptr<Autoplayer> playerForScreen(Session& session, Skill skill) {
  for (const auto factory : factories()) {
    if (auto player = factory(session, skill)) return player;
  }
  throw Failure(skill == Skill::Novice ? "no arena match is on screen" : "no arena match or tower level is on screen");
}

} // namespace

bool Autoplayer::add(Factory factory) {
  factories().push_back(factory);
  return true;
}

void Autoplayer::play(Session& session, float seconds, Skill skill, const std::function<bool()>& stop) {
  const auto player = playerForScreen(session, skill);
  for (const double end = session.time() + seconds; session.time() < end && !session.hasQuit() && !player->isDone();) {
    player->act(session);
    session.frame();
    if (stop && stop()) break;
  }
  // The press must not outlast the player, and the extra frame lets the app see the release.
  if (!session.pointer().pointerHeld()) return;
  session.pointer().release();
  session.frame();
}

} // namespace brixo::playtest
