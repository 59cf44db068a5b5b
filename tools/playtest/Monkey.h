#pragma once

#include "playtest/Session.h"

namespace brixo::playtest {

/// Seeded mischief with the pointer, the home button and the network. It leaves the app running, and as it found the
/// network.
void playMonkey(Session& session, float seconds);

/// Plays a player who wants out: prefers the buttons that close, decline and lead home, until the main menu takes
/// presses again. Throws Failure when the time is up first.
void findMenu(Session& session, float seconds);

} // namespace brixo::playtest
