#pragma once

#include <string>

#include "base/JsonValue.h"
#include "sandbox/JavaClass.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The utility plugin of the Java side, from the settings under "plugin". What a desktop cannot do (vibration, the
/// torch, notifications, the review prompt) shows in the trace only.
class DevicePlugin : public StandIn {
public:
  static constexpr std::string_view utilClass = "corvel.plugin.util.GameUtil";

  explicit DevicePlugin(Sandbox& sandbox);

private:
  void defineIdentity(JavaClass& util);
  void defineDeviceServices(JavaClass& util);
  void defineDeviceUtil();
  void defineSharing();

  JsonValue setting(std::string_view name) const;
  float delay() const { return setting("delay").asFloat(); }
  std::string language() const;
  /// Answers the country, and also reports it by message.
  std::string detectCountry();
  void sendAdvertisingId();
  void showConsentForm();

  Sandbox& sandbox_;
  int lastNotificationId_ = 0;
};

} // namespace brixo
