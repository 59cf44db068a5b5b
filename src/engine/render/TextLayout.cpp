/*
 * Turns a text into placed letters, all within the constructor. Advances are first stored as
 * shares of the size, so breakLines and measure can be repeated at a smaller size without asking
 * the typeface again. Once fitLines has settled the lines and the size, place writes the positions
 * and turns the advances into real units, so lines must not be broken again after it.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/render/Typeface.h"

namespace brixo {
namespace {

constexpr float smallestShrink = 0.25f;
constexpr float shrinkStep = 0.95f;

bool isBlank(char32_t code) { return code == U' ' || code == U'\n'; }

} // namespace

/// The letters from `first` up to `end`. Until they are placed, advances and widths are shares of the size.
struct TextLayout::Line {
  size_t first = 0, end = 0;
  float width = 0;
  bool splitsWord = false;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : style_(style) {
  Typeface& typeface = Typeface::shared();
  const std::u32string codes = text::decode(text);
  letters_.reserve(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    const float kerning = i + 1 < codes.size() ? typeface.kerning(codes[i], codes[i + 1]) : 0;
    letters_.push_back({codes[i], {}, typeface.advance(codes[i]) + kerning});
  }
  place(fitLines(box), box);
}

std::vector<TextLayout::Line> TextLayout::breakLines(float width) const {
  std::vector<Line> lines;
  Line line, atLastBlank;
  const auto finish = [&](Line finished) {
    lines.push_back(finished);
    line = atLastBlank = {finished.end, finished.end};
  };
  while (line.end < letters_.size()) {
    const Letter& letter = letters_[line.end];
    // The width is taken before the blank and the end after it: a blank at which a line breaks
    // does not count towards the width, and the next line starts with the word.
    if (isBlank(letter.code)) atLastBlank = {line.first, line.end + 1, line.width};
    // The first letter of a line is accepted however narrow the box is; without that the loop
    // would never advance.
    const bool overflows = width > 0 && line.end > line.first && (line.width + letter.advance) * style_.size > width;
    if (letter.code == U'\n' || (overflows && atLastBlank.end > line.first)) {
      finish(atLastBlank);
    } else if (overflows) {
      finish({line.first, line.end, line.width, true});
    } else {
      line = {line.first, line.end + 1, line.width + letter.advance};
    }
  }
  // Pushed even if empty: a text without letters still has one line, which the maximum in measure
  // needs, and a closing line break opens a last empty line.
  lines.push_back(line);
  return lines;
}

std::vector<TextLayout::Line> TextLayout::fitLines(const Rect& box) {
  const float smallest = style_.size * smallestShrink;
  while (true) {
    std::vector<Line> lines = breakLines(style_.wrap ? box.width : 0);
    // From 48 the size falls to 45.6, 43.32 and so on, and ends at the first value not above 12,
    // about 11.4, whether or not the text fits there.
    if (!style_.shrink || style_.size <= smallest) return lines;
    // The room above the first capitals and below the last baseline may stick out.
    const Vec2 size = measure(lines);
    // One line at size 48 with spacing 1.2 counts as 48 high, not 57.6.
    const float height = size.y - (style_.lineSpacing - 1) * style_.size;
    const bool fits = (box.width <= 0 || size.x <= box.width) && (box.height <= 0 || height <= box.height);
    if (fits && std::ranges::none_of(lines, &Line::splitsWord)) return lines;
    style_.size *= shrinkStep;
  }
}

Vec2 TextLayout::measure(std::span<const Line> lines) const {
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  return {widest * style_.size, static_cast<float>(lines.size()) * style_.lineSpacing * style_.size};
}

void TextLayout::place(std::span<const Line> lines, const Rect& box) {
  size_ = measure(lines);
  lineCount_ = static_cast<int>(lines.size());
  const float lineHeight = style_.lineSpacing * style_.size;
  const float top = box.y + box.height - (box.height - size_.y) * leadingShare(style_.anchor);
  // Capitals stand in the middle of their line.
  float baseline = top - (lineHeight + Typeface::shared().capitalHeight() * style_.size) / 2;
  for (const Line& line : lines) {
    // After the last line this is left behind its last letter, where caret finds it.
    end_ = {box.x + (box.width - line.width * style_.size) * leadingShare(style_.align), baseline};
    for (Letter& letter : std::span(letters_).subspan(line.first, line.end - line.first)) {
      letter = {letter.code, end_, letter.advance * style_.size};
      end_.x += letter.advance;
    }
    baseline -= lineHeight;
  }
}

Vec2 TextLayout::caret(size_t index) const {
  const Vec2 foot = index < letters_.size() ? letters_[index].position : end_;
  return {foot.x, foot.y + Typeface::shared().capitalHeight() * style_.size / 2};
}

} // namespace brixo
