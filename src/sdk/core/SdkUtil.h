#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/CivilTime.h"
#include "base/Vector.h"

namespace brixo {

enum class App_Open_ad_Orien { Orien_Portraid, Orien_Landscape };

/// The SDK's toolbox: the clock, texts of amounts, and the shape of the screen.
struct SdkUtil {
  /// Unix milliseconds in UTC. Any thread may ask.
  static int64_t CurrentTimeMilis();
  static int64_t toTimestamp(const CivilTime& datetime) { return datetime.unixMillis(); }
  /// A value of up to 10^12 is read as seconds, a larger one as milliseconds.
  static CivilTime timeStamp2DateTime(int64_t secondsUTC);
  /// The calendar days by which `from` is later than `to`.
  static int SubDay(int64_t from, int64_t to) { return SubDay(timeStamp2DateTime(from), timeStamp2DateTime(to)); }
  static int SubDay(const CivilTime& from, const CivilTime& to) { return from.dayNumber() - to.dayNumber(); }
  static std::chrono::milliseconds MillisecondToTimeSpan(int64_t millisecond) {
    return std::chrono::milliseconds(millisecond);
  }

  /// "1.234.567".
  static std::string converMoney(int64_t money);
  static std::string formatNumber(int number) { return converMoney(number); }
  /// In thousands from 1000 on, without a letter.
  static std::string converMoneyK(int money) { return converMoney(money >= 1000 ? money / 1000 : money); }
  /// "9999", "12K", "1M", "2B".
  static std::string convertMoneyToString(int64_t money);
  /// "1,234,567"; "" for 0 or less.
  static std::string getMoney(int money);
  /// "1:02:05".
  static std::string int2TimeString(int seconds);
  /// The stored name, or a fresh one that is not stored.
  static std::string genPlayerName();

  /// The screen has a tablet's shape.
  static bool isiPad();
  /// The screen is nearly square.
  static bool isFold();
  static bool isDevicesStrong();
  static int getAndroidBuildVersion();
  static float ScreenDpi();
  /// Banner heights in pixels.
  static float GetSizeBanner(int dp);
  static float getHeightBanner();
  /// The screen's size when this was first asked.
  static Vec2 ScreenOriginSize();
  /// In percent of `ScreenOriginSize`.
  static void setScreenResolution(int resulation);

  // The debug log, which this product leaves off.
  static bool isLog() { return false; }
  static void logd(std::string_view) {}
  static void logW(std::string_view) {}
  static void logE(std::string_view) {}
};

} // namespace brixo
