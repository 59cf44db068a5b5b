#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/JsonValue.h"
#include "sdk/ads/config/StepShow.h"

namespace brixo {

/// The interstitial sources of a range of levels: "1;10;cir:6#re:0".
struct StepLevelShowfull {
  explicit StepLevelShowfull(std::string_view data) { fromStringData(data); }
  void fromStringData(std::string_view data);

  int startlevel = 0, endLevel = 0;
  StepShow fullStep;
};

/// Only every n-th request shows an ad in a range of levels: "1,10,2".
struct IntervalLevelShowfull {
  explicit IntervalLevelShowfull(std::string_view data) { fromStringData(data); }
  void fromStringData(std::string_view data);

  int startlevel = 0, endLevel = 0;
  /// -1 for an item that could not be used.
  int deltal4Show = -1;
};

/// Another interval and other sources for a window of sessions or of play time.
struct SpecialConditionShow {
  explicit SpecialConditionShow(const JsonValue& data) { fromStringData(data); }
  /// A value of the wrong kind is logged and ends the reading.
  void fromStringData(const JsonValue& data);
  std::string toJsonOb() const;

  int startCon = 0, endCon = 0;
  /// Milliseconds.
  int deltal4Show = 0;
  std::string stepFull, stepGift;
};

/// The ad settings of a range of active days: "1;3;45;2;full:cir:6".
struct DayActiveCondition {
  void fromStringData(std::string_view data);
  /// Takes the members of the remote form. Throws JsonError.
  void readValues(const JsonValue& values);
  std::string toString() const;
  void setDeltaTime(int64_t seconds);
  void fromOther(const DayActiveCondition& other) { *this = other; }
  bool covers(int activeDay) const { return dayStart <= activeDay && activeDay <= dayEnd; }
  bool operator==(const DayActiveCondition&) const = default;

  int dayStart = 0, dayEnd = 0;
  /// Milliseconds between interstitials.
  int deltaTime = 0;
  /// Only every n-th request shows one.
  int deltaCall = 0;
  std::optional<StepShow> bnStep, fullStep, giftStep;
};

} // namespace brixo
