#pragma once

#include <string>

#include "base/Event.h"
#include "platform/JavaHandle.h"
#include "platform/JavaProxy.h"

namespace brixo {

struct GetCountryCodeArgs {
  std::string CountryCode;
};

/// The callback-based client of the utility plugin's country and language service.
class DeviceUtilClient {
public:
  DeviceUtilClient();

  std::string getCountryCode(bool isRequestPermission) const {
    return deviceUtil_.call<std::string>("getCountryCode", isRequestPermission);
  }
  std::string getLanguageCode() const { return deviceUtil_.call<std::string>("getLanguageCode"); }
  void getAdsIdentify() const { deviceUtil_.call("getAdsIdentify"); }

  /// Raised on the plugin's thread.
  Event<DeviceUtilClient&, const GetCountryCodeArgs&> onGetCountryCode;

private:
  JavaProxy callbacks_{"corvel.plugin.util.IFGetCountry"};
  JavaHandle deviceUtil_;
};

} // namespace brixo
