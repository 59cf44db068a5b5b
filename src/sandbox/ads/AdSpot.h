#pragma once

#include <string>

namespace brixo {

/// Which ad is meant. The first two choose its settings, and all are written on its view.
struct AdSpot {
  /// "max", "admob"...
  std::string network;
  /// "banner", "interstitial", "rewarded"...
  std::string format;
  std::string unit;
  /// Empty for a network that is not told.
  std::string placement;

  std::string heading() const { return network + " / " + format; }
  std::string details() const { return placement.empty() ? unit : placement + " / " + unit; }
};

/// How an ad that covers the screen looks: as its advertiser drew it, or as one of the native cards.
enum class AdLayout { Plain, Native, NativeIcon, NativePair };

} // namespace brixo
