/*
 * Applies a power-up once: the hero steps beside it, gets his new health and weapon, and the item
 * hides.
 */
#include "game/tower/contents/BuffItem.h"

#include "engine/content/Register.h"
#include "game/tower/Rules.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(BuffItem);

void BuffItem::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  text->text = (buffType == BuffType::MUL ? "X" : "+") + std::to_string(value);
  isActive = true;
}

int BuffItem::healthAfter(int health) const {
  return buffType == BuffType::MUL ? rules::afterMultiplying(health, value) : rules::afterGain(health, value);
}

void BuffItem::Interact(Raida& raida, std::function<void()> onComplete) {
  // A second call changes nothing and does not call back either.
  if (!isActive) return;
  raida.node().setLocalPosition(leftBy(0.25f));
  raida.SetHealth(healthAfter(raida.healthPoint()));
  raida.ChangeCharacter(weaponType);
  isActive = false;
  node().hide();
  // Comes last, so what follows already sees the new health and weapon and a spent item.
  onComplete();
}

} // namespace brixo::Treasure
