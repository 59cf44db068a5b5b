#pragma once

#include <memory>
#include <string>

#include "sdk/networks/absent/AdsMaxMyIF.h"
#include "sdk/networks/relay/PluginRelay.h"
#include "sdk/networks/relay/RelayTable.h"

namespace brixo {
namespace corvel::sdk {

/// The arguments of a callback of our own MAX plugin. What it does not carry stays empty.
struct MaxMyReport {
  std::string placement, adsId;
  std::string netName{}, err{}, format{}, adPlacement{}, netPlacement{};
  double value = 0;

  bool operator==(const MaxMyReport&) const = default;
};

/// The relay of our own MAX plugin. This product ships without that plugin, so its operations do nothing.
class AdsMaxMyBridge : public PluginRelay<AdsMaxMyBridge> {
public:
  using Text = const std::string&;

  static constexpr const char* objectName = "AdsMaxMyBridge";

  void Initialize(Text /*appId*/) {}
  void setCfNtFull(int /*v1*/, int /*v2*/, int /*v3*/, int /*v4*/, int /*v5*/, int /*v6*/) {}
  void setTestDevices(Text /*testDevices*/) {}
  void loadOpenAd(Text /*placement*/, Text /*adsId*/) {}
  bool showOpenAd(Text /*placement*/) { return false; }
  void loadNativeFull(Text /*placement*/, Text /*adsId*/, int /*orient*/) {}
  bool showNativeFull(Text /*placement*/, int /*timeClose*/, int /*timeDelay*/, bool /*isAutoCloseWhenClick*/) {
    return false;
  }

  /// The clicks are raised on the plugin's thread, the others on the main thread.
  static RelayTable<MaxMyReport> events;
  /// A build with the plugin puts an `AdsMaxMyAndroid` here, and forwards to it.
  std::unique_ptr<AdsMaxMyIF> adsMaxIF;
};

} // namespace corvel::sdk

using corvel::sdk::AdsMaxMyBridge;
using corvel::sdk::MaxMyReport;

} // namespace brixo
