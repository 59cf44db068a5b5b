#include "base/Log.h"

#include <atomic>

#include "base/Trace.h"

namespace brixo {
namespace {

std::atomic<LogFilter> currentFilter = LogFilter::Everything;

} // namespace

void setLogFilter(LogFilter filter) { currentFilter = filter; }

void logLine(std::string_view line) {
  if (currentFilter == LogFilter::Everything) trace("log", line);
}

void logError(std::string_view line) { trace("error", line); }

} // namespace brixo
