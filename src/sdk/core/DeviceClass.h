#pragma once

namespace brixo {

/// What the low-end tuning has found out about the device, for the ad rules to read.
struct DeviceClass {
  /// The low-end settings are in force.
  static inline bool devicesIsLowEnd = false;
  /// 101 when the ads must use their low-memory logic.
  static inline int isChangeLogicAdsLowRam = 0;
};

} // namespace brixo
