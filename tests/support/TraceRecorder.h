#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Trace.h"

namespace brixo {

/// Keeps every line that is traced while it lives.
class TraceRecorder {
public:
  /// The texts of one kind, in order.
  std::vector<std::string> lines(std::string_view kind) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& [lineKind, text] : lines_) {
      if (lineKind == kind) texts.push_back(text);
    }
    return texts;
  }

  void clear() {
    const std::scoped_lock lock(mutex_);
    lines_.clear();
  }

private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::string>> lines_;
  TraceListener listener_{[this](std::string_view kind, std::string_view text) {
    const std::scoped_lock lock(mutex_);
    lines_.emplace_back(kind, text);
  }};
};

} // namespace brixo
