#pragma once

#include "playtest/Session.h"

namespace brixo::playtest {

/// Seeded mischief with the pointer, the home button and the network. It leaves the app running, and as it found the
/// network.
void playMonkey(Session& session, float seconds);

} // namespace brixo::playtest
