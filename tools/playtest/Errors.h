#pragma once

#include <stdexcept>

namespace brixo::playtest {

/// The script itself is wrong: exit status 2.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The app did not do what the script expects: exit status 1.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

} // namespace brixo::playtest
