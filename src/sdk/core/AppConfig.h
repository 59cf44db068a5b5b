#pragma once

#include <string>

namespace brixo {

/// The constants of this build, which are also the built-in defaults of the remote values.
struct AppConfig {
  // What differs from one deployment to the next comes from the settings file.
  static int gameID();
  static std::string urlLogEvent();
  /// The store's web page, with {0} for the package id.
  static std::string urlstorehttp();

  static constexpr const char* verName = "3.1.7";
  static constexpr int verapp = 32;
  static constexpr const char* platformName = "ANDROID";
  static constexpr bool isDataEncode = false;
  static constexpr const char* appid = "com.pellan.brixo.io.lurvo.tower";
  static constexpr const char* urlstore = "market://details?id={0}";
  static constexpr const char* urlPolicy = "";
  static constexpr int ApplicationType = 1;
  static constexpr const char* Device_test_id = "";

  static constexpr int PerValuePostFir = 100;
  static constexpr int PerValuePostIAP = 70;
  static constexpr float PerPostNtSplash = 1.0f;
  static constexpr float PerPostNt2 = 1.0f;
  static constexpr int PerPostFbAdRev = 5;

  static constexpr int ShowSplashFirst = 1;
  static constexpr int FlagShowSplashLoading = 1;
  static constexpr int Flag_show_langeAge = 0;
  static constexpr int AppOpenAdOrien = 0;
  static constexpr int FlagShowRectSplash = 0;
  static constexpr int FlagCheckLowEndDevice = 0;
  static constexpr int WaitSplash = 5;
  static constexpr int FirstWaitSplash = 2;
  /// Twice the usual splash. Nothing needs more: the first-open ad may still come after the splash, in a window of
  /// its own.
  static constexpr int MostWaitSplash = 10;

  static constexpr int AdmobDeltaTimeLoadNext = 1;
  static constexpr int AdmobLoadAll = 4;
  static constexpr bool isHardwareAccelerated = true;
  static constexpr int Flag_Admob_Optimize = 3;
  static constexpr bool isOnlyDefault = false;
  static constexpr bool isBannerIpad = true;
  static constexpr const char* defaultStepBanner = "cir:6#re:0";
  static constexpr const char* defaultStepFull = "cir:6#re:0,10,20";
  static constexpr const char* defaultStepGift = "cir:6#re:0";
  static constexpr int full_lv_start = 3;
  static constexpr int full_deltime = 30;
  static constexpr int full2_type = 3;
  static constexpr int full2_lv_start = 1;
  static constexpr int full2_deltime = 30;
  static constexpr int open_type = 3;
  static constexpr int open_lv = 1;
  static constexpr int open_newlogic = 24;
  static constexpr int native_full_layout = 1;
  static constexpr float TimeAnimShowWaitAd = 1.0f;
};

} // namespace brixo
