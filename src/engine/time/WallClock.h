#pragma once

#include <atomic>
#include <cstdint>

#include "base/CivilTime.h"
#include "base/Service.h"

namespace brixo {

/// The device's date and time. It is the machine's until it is set; from then on it moves only when it is advanced.
/// Any thread may read it.
class WallClock {
public:
  /// Since 1970, in UTC.
  int64_t unixMillis() const;
  int64_t unixSeconds() const { return unixMillis() / 1000; }
  CivilTime utc() const { return CivilTime::fromUnixMillis(unixMillis()); }
  CivilTime local() const { return CivilTime::fromUnixMillis(unixMillis() + zoneOffsetSeconds() * int64_t{1000}); }
  /// How far local time is ahead of UTC. A clock that was set is in UTC unless its zone is set too.
  int zoneOffsetSeconds() const;

  void set(int64_t unixMillis);
  void setZone(int offsetSeconds);
  /// Does nothing to the machine's clock, which runs by itself.
  void advance(double seconds);

private:
  Provided<WallClock> provided_{*this};
  std::atomic<bool> simulated_ = false, hasZone_ = false;
  std::atomic<int64_t> setTo_ = 0;
  std::atomic<double> elapsed_ = 0;
  std::atomic<int> zoneOffset_ = 0;
};

inline WallClock& wallClock() { return service<WallClock>(); }

} // namespace brixo
