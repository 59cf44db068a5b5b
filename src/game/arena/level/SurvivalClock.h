#pragma once

namespace brixo::ZAV {

/// The time left in a survival match.
class SurvivalClock {
public:
  static constexpr float matchLength = 120, extraTime = 45;

  float timer = matchLength;

  int minutes() const { return static_cast<int>(timer) / 60; }
  int seconds() const { return static_cast<int>(timer) % 60; }
  /// The last seconds of each minute are counted out.
  bool isWarning() const { return seconds() <= 5; }

  /// True once for each full minute that is still to play, as the clock reaches it.
  bool takeBreak() {
    if (seconds() != 0 || timer <= 60 || minute == minutes()) return false;
    minute = minutes();
    return true;
  }

private:
  /// The whole minutes left at the last break.
  int minute = minutes();
};

} // namespace brixo::ZAV
