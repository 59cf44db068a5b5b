#pragma once

#include "game/arena/unit/Character.h"

namespace brixo::ZAV {

/// Something that one unit does by itself, over several frames.
class CharacterAction {
public:
  Ref<Character> character;
  std::function<void()> onComplete;

  explicit CharacterAction(Character& unit) : character(unit) {}
  virtual ~CharacterAction() = default;

  virtual void EnterAction() {}
  virtual void UpdateLogic() {}
  virtual void ExitAction() {
    if (onComplete) onComplete();
  }
};

} // namespace brixo::ZAV
