#pragma once

#include <fmt/format.h>

#include <atomic>
#include <exception>
#include <string_view>

namespace brixo {

enum class LogFilter { Everything, ErrorsOnly };
void setLogFilter(LogFilter filter);

/// A line of the log. Any thread may write one.
void logLine(std::string_view line);
template <class First, class... More>
void logLine(fmt::format_string<const First&, const More&...> format, const First& first, const More&... more) {
  logLine(fmt::vformat(format, fmt::make_format_args(first, more...)));
}

/// A fault of our own: an exception that nothing caught, or missing content. It passes every filter and fails a
/// scripted run, so a failure that the code expects and handles goes to `logLine` instead.
void logError(std::string_view line);
template <class First, class... More>
void logError(fmt::format_string<const First&, const More&...> format, const First& first, const More&... more) {
  logError(fmt::vformat(format, fmt::make_format_args(first, more...)));
}

/// Tells whether a failure that every attempt may meet again, such as a full disk, is news: so it is logged once, and
/// again only after an attempt has succeeded. Any thread may use it.
class RepeatedFailure {
public:
  /// True for the first failure since the last success.
  bool isNews() { return !failing_.exchange(true); }
  void succeeded() { failing_ = false; }

private:
  std::atomic<bool> failing_ = false;
};

/// Runs a hook or a callback. An exception is logged as an error and ends only that call.
void runGuarded(auto&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    logError(error.what());
  }
}

} // namespace brixo
