#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace brixo::Treasure {

class EnemyCharacter;
class Raida;
class TreasureAdventure;

/// The show at the end of a boss level. The hero grows into a giant, trades blows with the boss, and always wins.
class FinalBossFight : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(enemyCharacter)}; }

  void StartFight(TreasureAdventure& adventure, std::function<void()> onComplete);
  void checkFields() const override;

private:
  Routine script(std::function<void()> onComplete);
  Routine powerUp();
  Routine showOff();
  Routine charge();
  /// Each answers the length of its move.
  float heroBlow();
  float bossBlow();
  void fell();
  Raida& hero() const;

  Ref<EnemyCharacter> enemyCharacter;
  Ref<TreasureAdventure> manager;
};

} // namespace brixo::Treasure
