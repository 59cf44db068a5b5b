/*
 * Checks the text helpers: numbers to and from text, splitting, UTF-8 by character, cleaning for
 * display, and percent coding. Several expectations pin down a choice that callers can notice,
 * such as which separator wins or what becomes of broken bytes.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

namespace brixo {
namespace {

using testing::ElementsAre;

TEST(Text, WritesNumbersWithoutTrailingZeros) {
  EXPECT_EQ(text::number(200.0f), "200");
  EXPECT_EQ(text::number(0.5f), "0.5");
  EXPECT_EQ(text::number(2 / 3.0f), "0.6666667");
  EXPECT_EQ(text::number(-0.0f), "0");
  // Widening to double brings out the rounding error of the float, so the shortest form gets
  // longer.
  EXPECT_EQ(text::shortest(static_cast<double>(0.047f)), "0.04699999839067459");
}

TEST(Text, ParsesOnlyWholeTextsAsIntegers) {
  EXPECT_EQ(text::toInt(" +12\t"), 12);
  EXPECT_EQ(text::toInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(text::toLong("2147483648"), 2147483648);
  // The last text is one above INT32_MAX: a long takes it, an int refuses it instead of wrapping.
  for (const char* bad : {"", " ", "12x", "1.5", "+-1", "++1", "1 2", "0x10", "2147483648"}) {
    EXPECT_EQ(text::toInt(bad), std::nullopt) << bad;
  }
  EXPECT_THROW(text::parseInt("x"), text::NumberError);
  EXPECT_EQ(text::toFloat("nan"), std::nullopt);
}

TEST(Text, SplitsWithAndWithoutEmptyPieces) {
  EXPECT_THAT(text::split("", ","), ElementsAre(""));
  // Separators are taken from the left: of the three semicolons the first two split, and the third
  // stays with "b".
  EXPECT_THAT(text::split("a;;;b;;", ";;"), ElementsAre("a", ";b", ""));
  // The limit counts pieces, so the last one keeps its separators.
  EXPECT_THAT(text::split("a=b=c", "=", 2), ElementsAre("a", "b=c"));
  EXPECT_THAT(text::splitNonEmpty(",a,,b,", ","), ElementsAre("a", "b"));
  EXPECT_EQ(text::replaceAll("bn_bn_x", "bn_", "cl_"), "cl_cl_x");
}

TEST(Text, CountsAndCutsInCharacters) {
  // The four characters take 1, 2, 3 and 4 bytes, ten in all.
  EXPECT_EQ(text::length("aé€😀"), 4u);
  EXPECT_EQ(text::cut("aé€😀", 1, 2), "é€");
  EXPECT_EQ(text::cut("aé", 5), "");
  EXPECT_EQ(text::upperLetters("éa"), "ÉA");
  // The sequence breaks off after two of its three bytes, and each stray byte becomes a
  // replacement character of its own.
  EXPECT_EQ(text::encode(text::decode("a\xE2\x82😀")), "a\uFFFD\uFFFD😀");
}

TEST(Text, ReadableTextsLoseControlsAndKeepWholeCharacters) {
  // `most` counts code points, but a visible character is kept whole or dropped. The name has 10
  // letters and a face, 11 in all, and the family is 4 people with 3 joiners. It therefore fits at
  // 18 and is left out at 17. Escape sequences go with their contents, even unfinished ones.
  const struct {
    std::string_view text;
    size_t most;
    std::string_view shown;
  } cases[] = {
      {"one\ntwo\r\nthree\tfour\x7F\u0085", 40, "onetwothreefour"},
      {"\x1B[31mred\x1B[0m", 40, "red"},
      {"\x1B]0;title\x07name\x1B]2;x\x1B\\!", 40, "name!"},
      {"\u009B1mbold\x1B", 40, "bold"},
      {"\x1B(B\x1B[mplain\x1B"
       "7\x1B"
       "c\x1B#8!",
       40, "plain!"},
      {"\x1BPq#0;2\x1B\\dcs\x1B_app\a\u009D0;t\u009Cc1\u0090x\u009Cok\u0085", 40, "dcsc1ok"},
      {"\x1B", 40, ""},
      {"user359866😀👨‍👩‍👧‍👦", 14, "user359866😀"},
      {"user359866😀👨‍👩‍👧‍👦", 17, "user359866😀"},
      {"user359866😀👨‍👩‍👧‍👦", 18, "user359866😀👨‍👩‍👧‍👦"},
      {"ab👍🏽c", 4, "ab👍🏽"},
      {"ab👍🏽c", 3, "ab"},
      {"Zoe\u0301e", 3, "Zo"},
      {"Zoe\u0301e", 4, "Zoe\u0301"},
      {"🇫🇷🇩🇪", 3, "🇫🇷"},
      {"❤️x", 1, ""},
      {"", 5, ""},
  };
  for (const auto& [text, most, shown] : cases) EXPECT_EQ(text::readable(text, most), shown) << text << " " << most;
}

TEST(Text, PercentCodingRoundTrips) {
  EXPECT_EQ(text::percentEncode("a b&é~"), "a%20b%26%C3%A9~");
  // A plus reads as a space and hex digits may be in lower case, while incomplete or wrong escapes
  // stay as they are.
  EXPECT_EQ(text::percentDecode("a+b%26%c3%A9%zz%4"), "a b&é%zz%4");
}

} // namespace
} // namespace brixo
