#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/ui/Label.h"
#include "engine/window/Input.h"

namespace brixo {

/// A label of one line that the player can edit. A tap starts the editing; Enter, a press elsewhere or being hidden
/// ends it, and Escape ends it with the text that it began with.
class TextField : public Label {
public:
  /// Shown faintly while there is no text.
  std::string placeholder;
  /// In characters; 0 sets no limit.
  int maxLength = 0;

  Event<const std::string&> changed;
  Event<const std::string&> editEnded;

  static constexpr auto fields() { return Label::fields() + Fields{FIELD(placeholder), FIELD(maxLength)}; }

  bool isEditing() const { return editing_; }
  void beginEdit();
  void endEdit();

  void draw(Painter& painter, const Rect& area) override;
  bool takesPresses() const override { return true; }
  void onPress(Vec2 point) override;
  void onPressElsewhere() override { endEdit(); }

protected:
  void onUpdate() override;
  void onDisable() override { endEdit(); }

private:
  void apply(std::string_view typed);
  void apply(Key key);
  /// Puts `inserted` in place of the characters from `first` up to `last`, and the caret after it.
  void replace(size_t first, size_t last, std::string_view inserted);

  bool editing_ = false;
  std::string original_;
  size_t caret_ = 0;
  float blink_ = 0;
};

} // namespace brixo
