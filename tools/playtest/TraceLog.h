#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Trace.h"

namespace brixo::playtest {

/// Keeps what leaves the app, and writes it to the trace file.
class TraceLog {
public:
  /// An empty path writes no file.
  explicit TraceLog(const std::filesystem::path& file);

  /// The seconds with which lines are stamped.
  double now = 0;
  /// Set while the script, not the app, changes the world.
  bool muted = false;
  /// What the script is at, to say where an error came.
  std::string doing = "before the script";

  void mark() { lines_.clear(); }
  /// The texts of one kind since the mark that contain `part`, in order.
  std::vector<std::string> lines(std::string_view kind, std::string_view part = "") const;
  /// Every `error` line of the run, after what the script was at.
  const std::vector<std::string>& errors() const { return errors_; }
  void flush() { file_.flush(); }

private:
  struct Line {
    std::string kind, text;
  };

  void add(std::string_view kind, std::string_view text);

  std::ofstream file_;
  std::vector<Line> lines_;
  std::vector<std::string> errors_;
  TraceListener listener_{[this](std::string_view kind, std::string_view text) { add(kind, text); }};
};

} // namespace brixo::playtest
