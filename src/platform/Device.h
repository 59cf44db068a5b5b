#pragma once

#include <string>

#include "base/Fields.h"
#include "base/Service.h"

namespace brixo {

/// What the system says about the device. The screen's size and density are the engine's Display.
struct DeviceInfo {
  static constexpr auto fields() {
    return Fields{FIELD(id),           FIELD(model),         FIELD(name),           FIELD(operatingSystem),
                  FIELD(memoryMb),     FIELD(processorType), FIELD(processorCount), FIELD(processorMhz),
                  FIELD(graphicsName), FIELD(language)};
  }

  /// The same on every run.
  std::string id;
  std::string model;
  std::string name;
  std::string operatingSystem;
  int memoryMb = 0;
  std::string processorType;
  int processorCount = 0;
  int processorMhz = 0;
  std::string graphicsName;
  /// "en".
  std::string language;
};

/// The device's own services.
class Device {
public:
  virtual ~Device() = default;

  virtual DeviceInfo info() = 0;
  /// Hands an address to the app that opens such addresses.
  virtual void openUrl(const std::string& address) = 0;
};

inline DeviceInfo deviceInfo() { return service<Device>().info(); }
inline void openUrl(const std::string& address) { service<Device>().openUrl(address); }

} // namespace brixo
