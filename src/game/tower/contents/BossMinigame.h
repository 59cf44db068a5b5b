/*
 * Declares room content that acts through healthAfter and DeactiveHpText rather than through
 * Interact.
 */
#pragma once

#include "engine/audio/Sound.h"
#include "engine/render/WorldLabel.h"
#include "game/tower/contents/InteractObject.h"

namespace brixo::Treasure {

class EnemyCharacter;

/// The number over the final boss, which the hero takes from him.
class BossMinigame : public InteractObject {
public:
  int healthPoint = 1;
  Sound bossDie;

  static constexpr auto fields() {
    return InteractObject::fields() + Fields{FIELD(hpText), FIELD(healthPoint), FIELD(enemyCharacter), FIELD(bossDie)};
  }

  void Initialize(TreasureAdventure& adventure) override;
  // Never calls the callback, so nothing may wait on it to go on.
  void Interact(Raida&, std::function<void()>) override {}
  int healthAfter(int health) const override;
  // Called when the hero's move against the boss ends, before he takes the number.
  void DeactiveHpText();

private:
  Ref<WorldLabel> hpText;
  Ref<EnemyCharacter> enemyCharacter;
};

} // namespace brixo::Treasure
