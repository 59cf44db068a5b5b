#pragma once

#include <memory>

#include "sdk/networks/facebook/AdsFbMyIF.h"
#include "sdk/networks/relay/PluginRelay.h"
#include "sdk/networks/relay/RelayTable.h"

namespace brixo {
namespace corvel::sdk {

/// The relay of the Audience Network plugin. This product ships without that plugin, so its operations do nothing.
class AdsFbMyBridge : public PluginRelay<AdsFbMyBridge>, public AdsFbMyIF {
public:
  static constexpr const char* objectName = "AdsFbMyBridge";

  void setTestDevices(Text /*testDevices*/) {}

  /// The clicks are raised on the plugin's thread, the others on the main thread.
  static RelayTable<> events;
  /// A build with the plugin puts an `AdsFbMyAndroid` here, and forwards to it.
  std::unique_ptr<AdsFbMyIF> adsFbIF;
};

} // namespace corvel::sdk

using corvel::sdk::AdsFbMyBridge;

} // namespace brixo
