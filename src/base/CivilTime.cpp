/*
 * Converts between milliseconds since 1970, calendar fields and the date format of HTTP.
 * Everything goes through the day number, which the chrono calendar works out, so leap years need
 * no code here. Reading an HTTP date relies on writing: the fields are converted to an instant and
 * back, and the result must equal the input.
 */
#include "base/CivilTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "base/Text.h"

namespace brixo {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 7> weekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The first millisecond of year 1 and the last of year 9999, which keeps years within the four
// digits of an HTTP date.
constexpr int64_t firstMillis = -62'135'596'800'000;
constexpr int64_t lastMillis = 253'402'300'799'999;

chrono::sys_days daysOf(const CivilTime& time) { return chrono::year(time.year) / time.month / time.day; }

} // namespace

CivilTime CivilTime::fromUnixMillis(int64_t millis) {
  const chrono::sys_time<chrono::milliseconds> instant(
      chrono::milliseconds(std::clamp(millis, firstMillis, lastMillis)));
  // Rounds down rather than towards zero, so instants before 1970 get the right day: -1 ms becomes
  // 23:59:59.999 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(instant - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .millisecond = static_cast<int>(time.subseconds().count())};
}

std::optional<CivilTime> CivilTime::fromHttpDate(std::string_view date) {
  if (date.size() != std::string_view("Wed, 01 Jan 2025 00:00:00 GMT").size()) return std::nullopt;
  const auto numberAt = [&](size_t first, size_t digits) {
    return text::toInt(date.substr(first, digits)).value_or(0);
  };
  // An unknown name gives 13, which the check below refuses before the month is used as an index.
  // Unreadable numbers become 0 and fail the comparison, as does 31 Feb, which comes back as a day
  // in March.
  const auto month = std::ranges::find(monthNames, date.substr(8, 3)) - monthNames.begin() + 1;
  const CivilTime read{.year = numberAt(12, 4),
                       .month = static_cast<int>(month),
                       .day = numberAt(5, 2),
                       .hour = numberAt(17, 2),
                       .minute = numberAt(20, 2),
                       .second = numberAt(23, 2)};
  // Only a real date in the exact form is written back the same.
  if (month > 12 || fromUnixMillis(read.unixMillis()).httpDate() != date) return std::nullopt;
  return read;
}

int64_t CivilTime::unixMillis() const {
  // The 64-bit 60 widens the sum before it is scaled to milliseconds. One o'clock on 2 January
  // 1970 gives 86,400,000 + 3,600,000 = 90,000,000.
  return dayNumber() * millisPerDay + ((hour * int64_t{60} + minute) * 60 + second) * 1000 + millisecond;
}

int CivilTime::dayNumber() const { return static_cast<int>(daysOf(*this).time_since_epoch().count()); }
// For 1 March 2024 the difference is 31 + 29 = 60, so the result is 61.
int CivilTime::dayOfYear() const { return dayNumber() - CivilTime{.year = year}.dayNumber() + 1; }
int CivilTime::weekday() const { return static_cast<int>(chrono::weekday(daysOf(*this)).c_encoding()); }
std::string_view CivilTime::weekdayName() const { return weekdayNames.at(weekday()); }

// Needs a month from 1 to 12; at() throws for others.
std::string CivilTime::httpDate() const {
  return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02} GMT", weekdayName().substr(0, 3), day,
                     monthNames.at(month - 1), year, hour, minute, second);
}

} // namespace brixo
