#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/tower/Framing.h"

namespace brixo::Treasure {

class BossMinigame;
class CastleRoom;
class CastleTower;
class FinalBossFight;
class RequireObject;
class TreasureAdventure;

/// A row of towers to be captured from left to right, perhaps with a boss behind them.
class CastleLevel : public Component {
public:
  int healthStart = 1;
  /// The hero's own, and then those below its node.
  std::vector<Ref<CastleTower>> towers;
  /// The hero's tower, which grows, and the one under attack.
  Ref<CastleTower> current, target;
  Ref<BossMinigame> bossMinigame;
  Ref<FinalBossFight> finalBoss;
  /// Marks for whoever designs levels.
  bool isLevelBoss = false, isLevelBonus = false;
  /// Of `target` in `towers`.
  int indexTower = 0;

  static constexpr auto fields() {
    return Fields{FIELD(healthStart),  FIELD(towers),    FIELD(current),     FIELD(target),
                  FIELD(bossMinigame), FIELD(finalBoss), FIELD(isLevelBoss), FIELD(isLevelBonus)};
  }

  /// Where the towers' feet meet the grass, in the level's units.
  static constexpr float groundLine = 0.55f;

  virtual void Initialize(TreasureAdventure& adventure);
  virtual void CheckObjectRequire(RequireObject& /*obj*/) {}
  virtual void OnCaptureTower();
  void checkFields() const override;
  /// What the screen must hold of it at once, from its template: the tallest tower, and the two under play.
  virtual framing::Needs needs() const;

protected:
  void placeHero(CastleRoom& startRoom);
  void beginPlay();

  Ref<TreasureAdventure> manager;

private:
  CastleRoom& buildStartTower();
  Routine preview();
  void finish();
};

} // namespace brixo::Treasure
