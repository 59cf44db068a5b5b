#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/Commands.h"

namespace brixo::playtest {

/// A whole script, checked before any of it runs. Its errors begin with the number and the text of the line.
class Script {
public:
  /// Throws ScriptError.
  explicit Script(std::string_view text);

  /// Throws Failure, ScriptError or Killed.
  void run(Session& session) const;

private:
  struct Line {
    std::string label;
    Step step;
  };

  std::vector<Line> lines_;
};

} // namespace brixo::playtest
