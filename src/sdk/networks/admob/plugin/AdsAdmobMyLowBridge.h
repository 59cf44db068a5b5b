#pragma once

#include "sdk/networks/admob/plugin/AdmobCalls.h"
#include "sdk/networks/relay/PluginRelay.h"
#include "sdk/networks/relay/RelayTable.h"

namespace brixo {
namespace corvel::sdk {

/// The relay of the second plugin object, which serves the lower-floor interstitials.
class AdsAdmobMyLowBridge : public PluginRelay<AdsAdmobMyLowBridge>, public AdmobCalls {
public:
  static constexpr const char* objectName = "AdsAdmobMyLowBridge";

  /// The nine events of an interstitial.
  static RelayTable<> events;

private:
  void connect() override;
};

} // namespace corvel::sdk

using corvel::sdk::AdsAdmobMyLowBridge;

} // namespace brixo
