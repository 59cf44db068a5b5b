/*
 * Edits text at a caret that counts characters, not bytes. onUpdate passes each keystroke to an
 * overload of apply, and edits go through replace, which moves the caret and raises changed.
 * beginEdit saves the text for Escape, and endEdit raises editEnded once for each editing.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "base/Service.h"
#include "base/Text.h"
#include "engine/content/Register.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"

namespace brixo {

REGISTER_COMPONENT(TextField);

void TextField::beginEdit() {
  if (std::exchange(editing_, true)) return;
  original_ = text;
  caret_ = text::length(text);
}

void TextField::endEdit() {
  // Clearing editing_ first makes a repeated or nested call do nothing, and the copy shields
  // handlers from later changes to text.
  if (std::exchange(editing_, false)) editEnded.raise(std::string(text));
}

void TextField::draw(Painter& painter, const Rect& area) {
  const TextLayout lettering(text, *this, padding.inside(area));
  painter.drawText(lettering);
  if (editing_ && std::fmod(blink_, 1.f) < 0.6f) {
    const Vec2 caret = lettering.caret(std::min(caret_, lettering.letters().size()));
    painter.fill({caret.x - 2, caret.y - size / 2, 4, size}, color);
  }
  if (editing_ || !text.empty()) return;
  painter.fade(0.4f);
  painter.drawText(placeholder, *this, padding.inside(area));
}

void TextField::onPress(Vec2 point) {
  blink_ = 0;
  if (!editing_) return beginEdit();
  const TextLayout lettering(text, *this, padding.inside(area()));
  // Counting the letters whose middle lies left of the press puts the caret in the nearer gap.
  caret_ = std::ranges::count_if(lettering.letters(),
                                 [&](auto& letter) { return letter.position.x + letter.advance / 2 < point.x; });
}

void TextField::onUpdate() {
  blink_ += unscaledFrameTime();
  for (const Input::Keystroke& keystroke : service<Input>().keystrokes()) {
    // Enter or Escape may end the editing midway; the frame's remaining keystrokes are then
    // dropped.
    if (!editing_) return;
    blink_ = 0;
    // text is public and may have been shortened since the last keystroke.
    caret_ = std::min(caret_, text::length(text));
    std::visit([this](const auto& struck) { apply(struck); }, keystroke);
  }
}

void TextField::apply(std::string_view typed) {
  // Text set from elsewhere may exceed the limit, which then leaves no room rather than a negative
  // one.
  const size_t room = std::max(0, maxLength - static_cast<int>(text::length(text)));
  replace(caret_, caret_, text::readable(typed, maxLength > 0 ? room : std::string::npos));
}

void TextField::apply(Key key) {
  const size_t length = text::length(text);
  const size_t before = caret_ > 0 ? caret_ - 1 : 0;
  const size_t after = std::min(caret_ + 1, length);
  switch (key) {
    case Key::Backspace: return replace(before, caret_, "");
    case Key::Delete: return replace(caret_, after, "");
    case Key::Left: caret_ = before; return;
    case Key::Right: caret_ = after; return;
    case Key::Home: caret_ = 0; return;
    case Key::End: caret_ = length; return;
    case Key::Escape: replace(0, length, original_); return endEdit();
    case Key::Enter: return endEdit();
  }
}

void TextField::replace(size_t first, size_t last, std::string_view inserted) {
  // Backspace at the start or Delete at the end lands here and raises nothing.
  if (first == last && inserted.empty()) return;
  const size_t from = text::cut(text, 0, first).size();
  text.replace(from, text::cut(text, 0, last).size() - from, inserted);
  caret_ = first + text::length(inserted);
  changed.raise(text);
}

} // namespace brixo
