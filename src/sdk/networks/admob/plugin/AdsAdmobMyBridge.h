#pragma once

#include "sdk/networks/admob/plugin/AdmobCalls.h"
#include "sdk/networks/relay/PluginRelay.h"
#include "sdk/networks/relay/RelayTable.h"

namespace brixo {
namespace corvel::sdk {

/// Where the AdMob adapter and its Java plugin meet. It keeps no state of any ad.
class AdsAdmobMyBridge : public PluginRelay<AdsAdmobMyBridge>, public AdmobCalls {
public:
  static constexpr const char* objectName = "AdsAdmobMyBridge";

  void setTestDevices(Text testDevices);

  /// All are raised on the main thread, the clicks too.
  static RelayTable<> events;

private:
  void connect() override;
};

} // namespace corvel::sdk

using corvel::sdk::AdsAdmobMyBridge;

} // namespace brixo
