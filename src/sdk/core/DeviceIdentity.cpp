#include "sdk/core/DeviceIdentity.h"

#include "base/Log.h"
#include "base/Text.h"
#include "platform/Device.h"
#include "sdk/core/AppConfig.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {
namespace {

constexpr std::string_view languageKey = "mem_languageCode";
constexpr StoredInt trackingRequestLevel{"lv_show_request_idfa"};

} // namespace

DeviceIdentity& deviceIdentity() {
  static DeviceIdentity identity;
  return identity;
}

std::string DeviceIdentity::countryCode() const {
  const std::scoped_lock lock(mutex_);
  return countryCode_;
}

std::string DeviceIdentity::AdsIdentify() const {
  const std::scoped_lock lock(mutex_);
  return adsIdentify_;
}

std::string DeviceIdentity::setCountryCode(std::string_view code) {
  const std::scoped_lock lock(mutex_);
  return std::exchange(countryCode_, text::lower(code));
}

void DeviceIdentity::setAdsIdentify(std::string id) {
  const std::scoped_lock lock(mutex_);
  adsIdentify_ = std::move(id);
}

void DeviceIdentity::load() {
  deviceid = deviceInfo().id;
  setCountryCode(prefs().getText(countryKey));
  languageCode = prefs().getText(languageKey, CountryDefault);
  // A player who opts out of tracking gets an id of zeros.
  if (const std::string id = prefs().getText(adsIdentifyKey); !id.starts_with("0000000")) {
    setAdsIdentify(id);
    logLine("corvelkit: GameHelper AdsIdentify={}", id);
  }
  getLanguageCode();
  if (languageCode.empty()) languageCode = CountryDefault;
}

void DeviceIdentity::getLanguageCode() {
  languageCode = text::lower(GameHelperAndroid::getLanguageCode());
  logLine("corvelkit: GameHelper getLanguageCode={}", languageCode);
  prefs().setText(languageKey, languageCode);
}

void DeviceIdentity::getAdsIdentify() {
  logLine("corvelkit: GameHelper call getAdsIdentify");
  GameHelperAndroid::getAdsIdentify();
}

std::string DeviceIdentity::getDeviceId() {
  std::string id = prefs().getText(adsIdentifyKey);
  logLine("corvelkit: sdkmanager deviceUniqueIdentifier={}", id);
  return id;
}

bool DeviceIdentity::isDeviceTest() {
  return text::contains(AppConfig::Device_test_id, prefs().getText(adsIdentifyKey));
}

bool DeviceIdentity::isRequestIDFA() {
  logLine("corvelkit: GameHelper requestIDFA lvshowrequest={}", trackingRequestLevel.get());
  return false;
}

void DeviceIdentity::requestIDFA() { trackingRequestLevel = -1; }

} // namespace brixo
