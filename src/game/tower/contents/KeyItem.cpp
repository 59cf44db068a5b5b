/*
 * Unlocks the key's room once and calls back at once, with no animation or timer between.
 */
#include "game/tower/contents/KeyItem.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(KeyItem);

void KeyItem::Interact(Raida&, std::function<void()> onComplete) {
  if (!isActive) return;
  roomOwner->UnlockRoom(*this);
  isActive = false;
  onComplete();
}

} // namespace brixo::Treasure
