#pragma once

#include <functional>
#include <string>

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace brixo::playtest {

/// Whether a condition holds, and what was there to say so.
struct Finding {
  bool holds;
  std::string found;
};

using Condition = std::function<Finding(Session&)>;

/// Takes the words of a condition, with an optional "not" in front.
Condition takeCondition(Words& words);

} // namespace brixo::playtest
