#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/Attribution.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

/// The front of the attribution service.
class AppsFlyerHelperScript : public Component, public SharedInstance<AppsFlyerHelperScript> {
public:
  /// Works at any time and never fails.
  static void logEvent(const std::string& eventName, const AttributionParams& dicPrams = {});

private:
  void onCreate() override { claimInstance(); }
};

} // namespace brixo
