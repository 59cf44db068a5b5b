#pragma once

#include <exception>
#include <string_view>

#include "base/Log.h"

namespace brixo {

/// Runs work that may well fail, such as a call of an outside service. A failure becomes a line of the log, which
/// begins with `prefix`. Answers whether the work ran to its end.
bool logFailureOf(auto&& work, std::string_view prefix = "corvelkit: ex=") {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    logLine("{}{}", prefix, error.what());
    return false;
  }
}

} // namespace brixo
