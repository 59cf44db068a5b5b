#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brixo {

/// The utility plugin on the Java side: each operation is one call. A failure throws JavaError, and a null text reads
/// as "". Every call opens fresh handles, so none belongs in a per-frame path.
struct GameHelperAndroid {
  static std::string getDetectedCountryCode();
  static std::string getCountryCode(bool isRequestPermission);
  static std::string getLanguageCode();
  static int isVn();
  /// The id arrives later as the message `HandleGetAdsIdentify`.
  static void getAdsIdentify();
  static bool isContainDeviceTest(std::string_view deviceId);
  static bool checkPackageAppIsPresent(std::string_view /*pkg*/) { return false; }
  /// The device's clock in milliseconds.
  static int64_t CurrentTimeMilisReal();

  /// The plugin gets the flag of AdSkip in place of `orien`.
  static void configAppOpenAd(int timeBg, int orien = 0);
  static void loadAppOpenAd(std::string_view adUnitId);
  static bool isAppOpenAdLoaded();
  static bool showAppOpenAd();
  static void showCMP(bool istest);
  static void fixbugBanner();
  static void sendFlagCheckMaxAdsErr();
  static void cfCheckAdErr(bool isCheck);

  static void setupEnviromentNotify(std::string_view nameAc, std::string_view nameIcon);
  static void setupLocalNotifyNotify(std::string_view dataNoti);
  /// Answers the notification's id.
  static int pushNotify(int timeFireInseconds, std::string_view title, std::string_view msg);
  static void cancelNoti(std::string_view ids);

  static void appReview();
  /// `lenght` is in milliseconds.
  static void Vibrate(int amply, int lenght);
  static int getFreeMem();
  static void switchFlash(bool isOn);
  static void ScreenInfo();

  struct ShareContent {
    std::string body, subject, url;
    std::string mimeType;
    bool chooser = false;
    std::string chooserText;
  };
  /// Sends content to other apps.
  static void Share(const ShareContent& content);
};

} // namespace brixo
