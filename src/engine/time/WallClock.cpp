/*
 * Answers from the system clock until set() is called, and then from the set time plus the seconds
 * added by advance().
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace brixo {

int64_t WallClock::unixMillis() const {
  if (simulated_) return setTo_ + static_cast<int64_t>(elapsed_ * 1000);
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int WallClock::zoneOffsetSeconds() const {
  if (hasZone_ || simulated_) return zoneOffset_;
  const std::time_t now = unixSeconds();
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void WallClock::set(int64_t unixMillis) {
  setTo_ = unixMillis;
  // advance() adds up even while the machine's clock is in use, so the sum must start over before
  // `simulated_` makes it count.
  elapsed_ = 0;
  simulated_ = true;
}

void WallClock::setZone(int offsetSeconds) {
  zoneOffset_ = offsetSeconds;
  hasZone_ = true;
}

void WallClock::advance(double seconds) { elapsed_ += seconds; }

} // namespace brixo
