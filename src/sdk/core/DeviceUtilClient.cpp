#include "sdk/core/DeviceUtilClient.h"

#include "base/Log.h"

namespace brixo {

DeviceUtilClient::DeviceUtilClient() {
  callbacks_.on("ongetCountry",
                [this](const std::string& countryCode) { onGetCountryCode.raise(*this, {countryCode}); });
  logLine("corvelkit: DeviceUtilClient 1");
  deviceUtil_ = JavaHandle::construct("corvel.plugin.util.DeviceUtil", hostActivity(), callbacks_);
  logLine("corvelkit: DeviceUtilClient 2");
}

} // namespace brixo
