#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "sdk/core/StoredInt.h"

namespace brixo {

/// Who and where the device is. The plugin's thread may change the country and the advertising id, so those are
/// answered as copies.
class DeviceIdentity {
public:
  static constexpr std::string_view CountryDefault = "default";
  static constexpr std::string_view countryKey = "mem_countryCode";
  static constexpr std::string_view adsIdentifyKey = "key_ads_identify";
  static constexpr StoredInt regionalFlag{"mem_dt_iam", 3};

  std::string deviceid;
  /// In lower case.
  std::string languageCode{CountryDefault};
  /// In lower case; empty or "default" until it is known.
  std::string countryCode() const;
  /// Empty until it is known.
  std::string AdsIdentify() const;

  /// Answers the code that it replaces.
  std::string setCountryCode(std::string_view code);
  void setAdsIdentify(std::string id);

  /// Takes the device's id and language, and the country and advertising id of the last run.
  void load();
  void getLanguageCode();
  /// Asks the plugin, which answers later with a message.
  static void getAdsIdentify();

  /// 1 in Vietnam; 3 until it is detected.
  static int getFlagVn() { return regionalFlag; }
  /// The stored advertising id.
  static std::string getDeviceId();
  static bool isDeviceTest();
  /// Whether the tracking-permission prompt is due, which on this platform it never is.
  static bool isRequestIDFA();
  static void requestIDFA();

private:
  mutable std::mutex mutex_;
  std::string countryCode_, adsIdentify_;
};

DeviceIdentity& deviceIdentity();

} // namespace brixo
