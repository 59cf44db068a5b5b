#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Vector.h"
#include "engine/render/TextStyle.h"

namespace brixo {

/// A UTF-8 text broken into lines and placed in a box. Needs no window, and is cheap enough to make every frame.
class TextLayout {
public:
  struct Letter {
    char32_t code;
    /// Where it starts on its baseline.
    Vec2 position;
    float advance;
  };

  /// A box without width or height sets no limit that way: the text is aligned around it.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box = {});

  /// The style, with the size that shrinking left.
  const TextStyle& style() const { return style_; }
  /// One for each character of the text, blanks and line breaks included.
  std::span<const Letter> letters() const { return letters_; }
  /// The widest line by the height of all lines, without the outline.
  Vec2 size() const { return size_; }
  int lineCount() const { return lineCount_; }

  /// The middle of a caret that stands before the character `index`, or after the last.
  Vec2 caret(size_t index) const;

private:
  struct Line;

  std::vector<Line> breakLines(float width) const;
  std::vector<Line> fitLines(const Rect& box);
  Vec2 measure(std::span<const Line> lines) const;
  void place(std::span<const Line> lines, const Rect& box);

  TextStyle style_;
  std::vector<Letter> letters_;
  Vec2 size_;
  Vec2 end_;
  int lineCount_ = 0;
};

} // namespace brixo
