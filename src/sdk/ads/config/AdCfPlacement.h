#pragma once

#include <cstdint>

namespace brixo {

/// The show rule of one placement name.
struct AdCfPlacement {
  /// 0 turns the placement off. For an interstitial it is the kind of show plus one.
  int flagShow = 2;
  int lvStart = -1;
  /// Shows on one level.
  int maxShow = 100;
  /// Seconds between two shows.
  int delTime = 5;
  int numOver = 1;
  int apply_interval = 0;
  /// The last show, in seconds of the device's clock.
  int64_t timeShow = 0;
  /// `countshow` counts the shows on this level.
  int lv4countShow = -1;
  int countshow = 0;
  int typeAd = 0;
};

} // namespace brixo
