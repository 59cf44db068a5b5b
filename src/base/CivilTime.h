#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brixo {

constexpr int64_t millisPerDay = 86'400'000;

/// A date and a time of day in the Gregorian calendar, without a zone. For local time, add the zone's offset first.
struct CivilTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  /// Instants outside the years 1 to 9999 give the nearest one inside.
  static CivilTime fromUnixMillis(int64_t millis);
  /// Reads "Wed, 01 Jan 2025 00:00:00 GMT", and nothing else.
  static std::optional<CivilTime> fromHttpDate(std::string_view date);

  int64_t unixMillis() const;
  /// Days since 1970-01-01; the difference of two is a count of calendar days.
  int dayNumber() const;
  /// 1 on the first of January.
  int dayOfYear() const;
  /// 0 on Sunday.
  int weekday() const;
  /// In English: "Sunday".
  std::string_view weekdayName() const;
  std::string httpDate() const;

  auto operator<=>(const CivilTime&) const = default;
};

} // namespace brixo
