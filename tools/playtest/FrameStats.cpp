/*
 * Gathers the duration and draw calls of frames and prints them as one JSON object. `add` collects
 * samples, `mark` drops them, and `json` takes the mean, 99th percentile and maximum from a sorted
 * copy. The time to the first frame is set once and survives a mark.
 */
#include "playtest/FrameStats.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>

#include "base/Text.h"

namespace brixo::playtest {
namespace {

/// The kernel knows when the process began, which was before the libraries were loaded.
double millisSinceProcessStart() {
  constexpr size_t startTimeField = 20; // counted from the end of the program's name
  std::string stat;
  std::getline(std::ifstream("/proc/self/stat"), stat);
  // The program's name may itself hold spaces and parentheses, so fields are counted from the last
  // `)`. The space after it makes field 0 empty.
  const auto fields = text::split(stat.substr(stat.rfind(')') + 1), " ");
  const double startedAt = text::parseDouble(fields.at(startTimeField)) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  // The start time in `/proc` counts from boot, so this clock must too.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (static_cast<double>(now.tv_sec) - startedAt) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

void FrameStats::add(double milliseconds, int drawCalls) {
  if (firstFrameAt_ == 0) firstFrameAt_ = millisSinceProcessStart();
  frames_.push_back(milliseconds);
  mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
}

void FrameStats::mark() {
  frames_.clear();
  mostDrawCalls_ = 0;
}

std::string FrameStats::json(int nodes) const {
  // With no frames, a single zero keeps the indexing below valid, while `frames` still reports 0.
  std::vector<double> sorted = frames_.empty() ? std::vector{0.0} : frames_;
  std::ranges::sort(sorted);
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  // Nearest rank, rounded up: 200 frames give index 197, and one frame gives index 0.
  const double p99 = sorted[(sorted.size() * 99 + 99) / 100 - 1];
  return fmt::format(R"({{"frames":{},"frame_ms_mean":{:.3f},"frame_ms_p99":{:.3f},"frame_ms_max":{:.3f},)"
                     R"("draw_calls_max":{},"nodes":{},"peak_rss_mb":{:.1f},"first_frame_ms":{:.0f}}})",
                     frames_.size(), mean, p99, sorted.back(), mostDrawCalls_, nodes, peakMegabytes(), firstFrameAt_);
}

} // namespace brixo::playtest
