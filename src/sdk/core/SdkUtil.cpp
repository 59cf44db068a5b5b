/*
 * Answers small questions about time, amounts and the screen, mostly by computing afresh from the
 * clock, the display and the preference store. The one value it keeps is the screen size of the
 * first `ScreenOriginSize` call, from which `setScreenResolution` scales. The tablet and fold
 * checks compare the ratio of the screen's sides, and the tablet check also picks the banner
 * sizes.
 */
#include "sdk/core/SdkUtil.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/time/WallClock.h"
#include "engine/window/Display.h"
#include "platform/Device.h"
#include "platform/JavaHandle.h"
#include "sdk/core/GameHelperAndroid.h"

namespace brixo {
namespace {

constexpr float baselineDpi = 160;

std::string groupDigits(int64_t value, char separator) {
  std::string digits = std::to_string(value);
  const size_t firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so the positions still to come stay valid: 1234567 becomes 1234,567 and
  // then 1,234,567. The sign is not counted as a digit, so -123 stays whole.
  for (size_t end = digits.size(); end > firstDigit + 3; end -= 3) digits.insert(end - 3, 1, separator);
  return digits;
}

bool isSquarerThan(float ratio) {
  // Held in a local because `std::minmax` returns references into it.
  const Vec2 size = service<Display>().size();
  const auto [shorter, longer] = std::minmax(size.x, size.y);
  return shorter > 0 && longer / shorter < ratio;
}

char randomLetter() { return static_cast<char>('a' + rng().range(0, 26)); }

} // namespace

int64_t SdkUtil::CurrentTimeMilis() { return wallClock().unixMillis(); }

CivilTime SdkUtil::timeStamp2DateTime(int64_t secondsUTC) {
  const bool isMillis = secondsUTC > 1'000'000'000'000;
  return CivilTime::fromUnixMillis(isMillis ? secondsUTC : saturatingMultiply(secondsUTC, 1000));
}

std::string SdkUtil::converMoney(int64_t money) { return groupDigits(money, '.'); }

std::string SdkUtil::convertMoneyToString(int64_t money) {
  // Units are cut, not rounded: 1999999 gives 1M and 12999 gives 12K. Negative amounts reach the
  // last line and are written in full.
  if (money >= 1'000'000'000) return fmt::format("{}B", money / 1'000'000'000);
  if (money >= 1'000'000) return fmt::format("{}M", money / 1'000'000);
  if (money >= 10'000) return fmt::format("{}K", money / 1000);
  return std::to_string(money);
}

std::string SdkUtil::getMoney(int money) { return money > 0 ? groupDigits(money, ',') : ""; }

std::string SdkUtil::int2TimeString(int seconds) {
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string SdkUtil::genPlayerName() {
  if (std::string stored = prefs().getText("mem_name_player"); !stored.empty()) return stored;
  const std::string letters{randomLetter(), randomLetter()};
  return fmt::format("Player_{}{}", letters, GameHelperAndroid::CurrentTimeMilisReal() / 1000 % 10000);
}

// A screen of 2560 by 1600 has the ratio 1.6 and is a tablet only; one of 4:3, about 1.33, counts
// as both tablet and fold.
bool SdkUtil::isiPad() { return isSquarerThan(1.65f); }
bool SdkUtil::isFold() { return isSquarerThan(1.45f); }
bool SdkUtil::isDevicesStrong() { return deviceInfo().memoryMb > 3999; }

int SdkUtil::getAndroidBuildVersion() {
  return JavaHandle::ofClass("android.os.Build$VERSION").staticField<int>("SDK_INT");
}

float SdkUtil::ScreenDpi() {
  const float reported = service<Display>().dpi;
  logLine("corvelkit: Android dpi={}", text::number(reported));
  float dpi = reported;
  if (reported <= 1) dpi = reported <= 0 ? 264 : reported * 1.5f;
  logLine("corvelkit: screen dpi={}", text::number(dpi));
  return dpi;
}

float SdkUtil::GetSizeBanner(int dp) {
  // At 320 dpi, 50 dp give 100 pixels, and the tablet's 90 give 180.
  return static_cast<float>(isiPad() ? 90 : dp) * service<Display>().dpi / baselineDpi;
}

float SdkUtil::getHeightBanner() { return (isiPad() ? 100.f : 60.f) * ScreenDpi() / baselineDpi; }

Vec2 SdkUtil::ScreenOriginSize() {
  static const Vec2 origin = service<Display>().size();
  return origin;
}

void SdkUtil::setScreenResolution(int resulation) {
  // Scaling from the first size keeps repeated calls from compounding: 50 percent of 1080 is 540
  // however often it is set.
  const Vec2 origin = ScreenOriginSize();
  auto& display = service<Display>();
  display.width = static_cast<int>(origin.x) * resulation / 100;
  display.height = static_cast<int>(origin.y) * resulation / 100;
}

} // namespace brixo
