#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/core/AdClickGate.h"
#include "sdk/core/ConsentForm.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/SharedInstance.h"
#include "sdk/core/StoreLinks.h"
#include "sdk/shell/FirstOpenAd.h"

namespace brixo {

enum class Type_vibreate { Vib_Max, Vib_Error, Vib_Success, Vib_Waring, Vib_Light, Vib_Medium, Vib_Heavy, Vib_Min };

/// The game's front to the device. It settles the country, the language and the advertising id at the start, and
/// forwards the rest; the links and the review prompt come with StoreLinks. The plugin knows its node as "GameHelper".
class GameHelper : public Component, public SharedInstance<GameHelper>, public StoreLinks {
public:
  static constexpr std::string_view CountryDefault = DeviceIdentity::CountryDefault;
  static constexpr std::string_view KeyConfigVibrate = "key_config_vibrate";

  static std::string deviceid() { return deviceIdentity().deviceid; }
  static std::string countryCode() { return deviceIdentity().countryCode(); }
  static std::string languageCode() { return deviceIdentity().languageCode; }
  static std::string AdsIdentify() { return deviceIdentity().AdsIdentify(); }
  static int getFlagVn() { return DeviceIdentity::getFlagVn(); }
  static int64_t CurrentTimeMilisReal() { return GameHelperAndroid::CurrentTimeMilisReal(); }

  /// Detects the country and the regional flag.
  static void getCountryCode();
  static void getLanguageCode() { deviceIdentity().getLanguageCode(); }
  static void getAdsIdentify() { DeviceIdentity::getAdsIdentify(); }
  // The plugin's answers, on any thread.
  static void HandleGetCountryCode(const std::string& description);
  static void HandleGetAdsIdentify(const std::string& description);

  static bool showAppOpenAdFirst(int flagShow, int flagShowFormatOpen, bool allow2) {
    return FirstOpenAd::showAppOpenAdFirst(flagShow, flagShowFormatOpen, allow2);
  }
  static void configAppOpenAd(int timegb) { GameHelperAndroid::configAppOpenAd(timegb); }
  static void loadAppOpenAd();
  static bool isAppOpenAdLoaded() { return GameHelperAndroid::isAppOpenAdLoaded(); }
  static bool showAppOpenAd() { return GameHelperAndroid::showAppOpenAd(); }
  static void cfCheckAdErr(bool isCheck) { GameHelperAndroid::cfCheckAdErr(isCheck); }
  static bool showCMP() { return ConsentForm::showCMP(); }
  static bool isRequestIDFA() { return DeviceIdentity::isRequestIDFA(); }
  static void requestIDFA() { DeviceIdentity::requestIDFA(); }

  /// Unless the player has switched it off. Never fails.
  static void Vibrate(Type_vibreate type);
  static void ChangeSettingVibrate(bool value) { prefs().setInt(KeyConfigVibrate, value ? 1 : 0); }
  /// Answers the notification's id.
  static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
  static void cancelNoti(const std::string& ids);
  static int getFreeMem() { return GameHelperAndroid::getFreeMem(); }
  static int getFreeDisk() { return 10000; }
  static float getScreenWidth();
  static void switchFlash(bool isOn) { GameHelperAndroid::switchFlash(isOn); }
  static bool isContainDeviceTest(const std::string& deviceId) {
    return GameHelperAndroid::isContainDeviceTest(deviceId);
  }

  // What only other platforms have.
  static void ScreenInfo() {}
  static bool deleteImagesFromImessage() { return false; }
  static bool deleteImageFromImessage() { return false; }
  static bool shareImages2Imessage() { return false; }
  static bool shareImage2Imessage() { return false; }

private:
  void onCreate() override;
  void onStart() override;
  bool onMessage(std::string_view method, const std::optional<std::string>& text) override;
};

} // namespace brixo
