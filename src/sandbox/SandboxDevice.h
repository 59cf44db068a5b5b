#pragma once

#include "base/Event.h"
#include "platform/Device.h"
#include "platform/JavaObject.h"
#include "platform/Quality.h"
#include "sandbox/StandIn.h"

namespace brixo {

/// The phone itself, from the settings under "device": its description, screen, activity and other apps.
class SandboxDevice : public StandIn, public Device {
public:
  explicit SandboxDevice(Sandbox& sandbox);

  DeviceInfo info() override;
  void openUrl(const std::string& address) override;

  /// The host activity, for stand-ins that give it further methods.
  JavaObject& activity() { return *activity_; }

private:
  std::string installationId();
  void defineSystemClasses();
  void defineResources();
  void applyScreen();

  Sandbox& sandbox_;
  std::string installationId_;
  JavaRef activity_ = std::make_shared<JavaObject>("android.app.Activity");
  Subscription settingsChanged_;
  /// Only remembered: a desktop draws and plays the same at every quality.
  Quality quality_;
  Provided<Quality> providedQuality_{quality_};
  Provided<Device> provided_{*this};
};

} // namespace brixo
