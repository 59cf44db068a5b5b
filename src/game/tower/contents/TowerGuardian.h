#pragma once

#include <vector>

#include "engine/render/WorldLabel.h"
#include "game/tower/contents/InteractObject.h"

namespace brixo::Treasure {

class EnemyCharacter;

/// An enemy in a room. The greater number wins, and the hero adds the loser's to his own.
class TowerGuardian : public InteractObject {
public:
  static constexpr auto fields() {
    return InteractObject::fields() + Fields{FIELD(hpText),     FIELD(healthPoint), FIELD(enemyCharacter),
                                             FIELD(rootHolder), FIELD(chars),       FIELD(defaultObj)};
  }

  void Initialize(TreasureAdventure& adventure) override;
  void Interact(Raida& raida, std::function<void()> onComplete) override;
  int healthAfter(int health) const override;

  void DeactiveHpText() { hpText->text.clear(); }
  void SetHealth(int health);

private:
  Routine fight(Ref<Raida> raida, bool strikesFirst, std::function<void()> onComplete);
  Routine knockDown(Ref<Raida> raida);
  void makeSureOfDeath(Raida& raida);

  Ref<WorldLabel> hpText;
  int healthPoint = 1;
  /// Made from `defaultObj` under `rootHolder` unless the level gives one.
  Ref<EnemyCharacter> enemyCharacter;
  Ref<Node> rootHolder, defaultObj;
  std::vector<Ref<EnemyCharacter>> chars;
};

} // namespace brixo::Treasure
