#pragma once

#include <functional>

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace brixo::playtest {

/// One command with its arguments checked, ready to run.
using Step = std::function<void(Session&)>;

/// What `kill` throws: whoever runs the script ends the process without any of the app's own endings.
struct Killed {};

Step takeCommand(Words& words);

} // namespace brixo::playtest
