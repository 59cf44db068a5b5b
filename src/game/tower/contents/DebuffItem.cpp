/*
 * Draws one look for the trap, shows its value, and hurts the hero once when he meets it. The
 * room's next step waits for a short timer on the level's run.
 */
#include "game/tower/contents/DebuffItem.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/common/AudioManager.h"
#include "game/tower/Rules.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/fighters/Raida.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(DebuffItem);

void DebuffItem::checkFields() const {
  // The value serves as a divisor for DIVIDE, and the label puts its own sign before it.
  if (value <= 0) throw std::invalid_argument("a trap's value must be above 0");
}

void DebuffItem::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  for (const auto& look : subObjs) look->SetActive(false);
  for (const auto& look : divideObjs) look->SetActive(false);
  text->node().moveBy({0, rng().range(-0.1f, 0.1f)});
  const bool divides = type == DebuffType::DIVIDE;
  currentObj = rng().pick(divides ? divideObjs : subObjs);
  currentObj->SetActive(true);
  text->text = (divides ? ":" : "-") + std::to_string(value);
  text->node().child(0).setShown(divides);
  isActive = true;
}

int DebuffItem::healthAfter(int health) const {
  return type == DebuffType::DIVIDE ? rules::afterDividing(health, value) : rules::afterLoss(health, value);
}

void DebuffItem::Interact(Raida& raida, std::function<void()> onComplete) {
  if (!isActive) return;
  raida.node().setLocalPosition(leftBy(0.15f));
  playSound("trap_saw");
  hurt(raida);
  text->text.clear();
  text->node().child(0).hide();
  currentObj->Action();
  // Cleared before the timer starts, so a second call within the 0.35 seconds neither hurts him
  // again nor calls back twice.
  isActive = false;
  manager->DelayCallBack(0.35f, std::move(onComplete));
}

void DebuffItem::hurt(Raida& raida) const {
  raida.SetHealth(healthAfter(raida.healthPoint()));
  playSound("subgame_lurvodie");
  // The hero is both striker and target here, as the trap has no fighter of its own.
  raida.characterTower->TakeDamage(raida.characterTower);
  // Follows the hit, because DieAnim resets the animator and so replaces the GetHit clip.
  if (raida.healthPoint() == 0) raida.characterTower->DieAnim();
}

} // namespace brixo::Treasure
