#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace brixo {

/// A line at the top of the screen about what the game cannot save. It lets presses through and fades by itself.
class SaveNotice : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(line)}; }

  void say(std::string text);

private:
  Ref<Label> line;
  Tween fade_;
};

} // namespace brixo
