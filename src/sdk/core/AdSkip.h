#pragma once

#include <cstdint>
#include <optional>

namespace brixo {

/// The two switches that decide the second argument of the plugin's app-open configuration.
struct AdSkip {
  /// The value of `FIRhelper` in the scene.
  static inline uint8_t isAdSkip = 0;
  /// The remote value "cf_logic_skip", which the ad controller keeps here; none without a controller.
  static inline std::optional<int> isApplyLogicSkip;

  static int pluginFlag() { return isApplyLogicSkip && *isApplyLogicSkip < 2 ? 97 : isAdSkip; }
};

} // namespace brixo
