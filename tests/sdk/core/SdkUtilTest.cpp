/*
 * Checks the small helpers for amounts, durations, calendar days and screen shapes, and the table
 * of default values by country. Each test compares results with fixed expectations, chosen at the
 * limits where a helper changes its behaviour.
 */
#include "engine/window/Display.h"
#include "sdk/ads/AdsFbEcpmDF.h"
#include "sdk/core/SdkUtil.h"
#include "support/EngineTest.h"

namespace brixo {
namespace {

using SdkUtilTest = EngineTest;

TEST_F(SdkUtilTest, WritesAmountsAndDurations) {
  // Shortened amounts are cut, not rounded: 12999 gives 12K, and converMoneyK drops the last three
  // digits of 1234567. 9999 is still written out in full. 3725 seconds are 3600 + 120 + 5.
  const std::pair<std::string, std::string> cases[] = {
      {SdkUtil::converMoney(999), "999"},
      {SdkUtil::converMoney(1234567), "1.234.567"},
      {SdkUtil::converMoney(-100), "-100"},
      {SdkUtil::formatNumber(-123456), "-123.456"},
      {SdkUtil::converMoneyK(1234567), "1.234"},
      {SdkUtil::convertMoneyToString(9999), "9999"},
      {SdkUtil::convertMoneyToString(12999), "12K"},
      {SdkUtil::convertMoneyToString(1'500'000), "1M"},
      {SdkUtil::convertMoneyToString(2'000'000'000), "2B"},
      {SdkUtil::getMoney(1002003), "1,002,003"},
      {SdkUtil::getMoney(0), ""},
      {SdkUtil::int2TimeString(3725), "1:02:05"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST_F(SdkUtilTest, CountsCalendarDaysFromSecondsOrMilliseconds) {
  EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'700'000'000), SdkUtil::timeStamp2DateTime(1'700'000'000'000));
  // Read as seconds, this number would lie tens of thousands of years ahead, so it has to be taken
  // as milliseconds.
  EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'000'000'000'001).year, 2001);
  // The two moments are 60 seconds apart but on different dates, and dates are what counts.
  EXPECT_EQ(SdkUtil::SubDay(1'735'689'600, 1'735'689'540'000), 1); // Over the end of a leap year.
  EXPECT_EQ(SdkUtil::SubDay(CivilTime{2024, 2, 28}, CivilTime{2024, 3, 1}), -2);
}

TEST_F(SdkUtilTest, TellsTheShapeOfTheScreen) {
  const auto shape = [](int width, int height) {
    service<Display>().width = width;
    service<Display>().height = height;
    return std::pair(SdkUtil::isiPad(), SdkUtil::isFold());
  };
  EXPECT_EQ(shape(1080, 2400), std::pair(false, false));
  EXPECT_EQ(shape(1600, 1000), std::pair(true, false));
  EXPECT_EQ(shape(800, 1000), std::pair(true, true));
  // A screen without a size must not lead to a division by zero.
  EXPECT_EQ(shape(0, 0), std::pair(false, false));
}

TEST(AdsFbEcpmDF, KnowsACountryInEitherCaseAndFallsBackForTheRest) {
  // A listed 0 is kept apart from the fallback of 0.8, and a leading space is not trimmed away.
  const std::pair<const char*, float> cases[] = {{"Us", 29.91f}, {"sg", 16.22f}, {"ru", 0}, {" us", 0.8f}, {"", 0.8f}};
  for (const auto& [code, ecpm] : cases) EXPECT_EQ(corvel::sdk::AdsFbEcpmDF::getDefault(code), ecpm) << code;
}

} // namespace
} // namespace brixo
