#pragma once

#include <string_view>

#include "platform/Device.h"

namespace brixo {

/// Whether the name, in upper case, contains that of a device or graphics chip known to be weak.
bool isWeakModel(std::string_view model);
/// From 3 to 9: up to three points each for memory, cores and graphics.
int deviceScore(const DeviceInfo& device);

} // namespace brixo
