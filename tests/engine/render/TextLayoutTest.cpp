/*
 * Checks where text breaks, stands and shrinks by laying it out and reading caret positions back.
 * Widths are measured with the same layout code, so the cases hold few font metrics. Heights count
 * upwards, and a caret stands at the middle of its line.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "base/Text.h"

namespace brixo {
namespace {

float widthOf(std::string_view text) { return TextLayout(text, {}).size().x; }

/// The text with a bar wherever a new line begins.
std::string broken(std::string_view text, float width) {
  const TextLayout layout(text, {.wrap = true}, {0, 0, width, 0});
  std::u32string result;
  for (size_t i = 0; i < layout.letters().size(); ++i) {
    // A lower caret means a new line. Blanks and line ends stay with the line they close.
    if (i > 0 && layout.caret(i).y < layout.caret(i - 1).y) result += U'|';
    result += layout.letters()[i].code;
  }
  return text::encode(result);
}

TEST(TextLayout, BreaksAtLineEndsThenBlanksThenAnywhere) {
  EXPECT_EQ(broken("one two one", widthOf("one two") + 1), "one two |one");
  EXPECT_EQ(broken("one two one", widthOf("one two") - 1), "one |two |one");
  EXPECT_EQ(broken("a\n\nb", 1000), "a\n|\n|b");
  // Without blanks the break falls between characters. A line takes at least one, even when the
  // width of 1 below fits none.
  EXPECT_EQ(broken("жжжжж", widthOf("жж") + 1), "жж|жж|ж");
  EXPECT_EQ(broken("ab", 1), "a|b");
  EXPECT_EQ(TextLayout("", {}).lineCount(), 1);
}

TEST(TextLayout, AlignsInItsBoxAndKerns) {
  const Rect box{100, 100, 400, 200};
  const TextLayout centred("Hi", {}, box), corner("Hi", {.align = TextAlign::Right, .anchor = TextAnchor::Top}, box);
  // Carets 0 and 2 are the two ends of the word, and the box's centre is at x 300, so they add up
  // to 600.
  EXPECT_NEAR(centred.caret(0).x + centred.caret(2).x, 600, 0.01f);
  EXPECT_NEAR(centred.caret(0).y, 200, 0.01f);
  EXPECT_NEAR(corner.caret(2).x, 500, 0.01f);
  EXPECT_NEAR(corner.caret(2).y, 300 - corner.size().y / 2, 0.01f);
  EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);
}

TEST(TextLayout, ShrinksOnlyAsFarAsNeededAndRatherThanSplitAWord) {
  const float width = widthOf("CAMPAIGN");
  EXPECT_EQ(TextLayout("CAMPAIGN", {.shrink = true}, {0, 0, width + 1, 50}).style().size, 48);
  const TextLayout narrow("CAMPAIGN", {.wrap = true, .shrink = true}, {0, 0, width / 2, 500});
  // At half the width the word fits at about 24, half of 48. The height of 500 has room for a
  // second line, but shrinking comes before splitting.
  EXPECT_EQ(narrow.lineCount(), 1);
  EXPECT_NEAR(narrow.style().size, 23.4f, 0.6f);
}

} // namespace
} // namespace brixo
