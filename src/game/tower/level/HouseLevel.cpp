/*
 * Sets up a level that is played from inside its first tower, with no start tower added, no
 * spacing and no preview.
 */
#include "game/tower/level/HouseLevel.h"

#include "engine/content/Register.h"
#include "game/tower/TreasureAdventure.h"
#include "game/tower/contents/BossMinigame.h"
#include "game/tower/level/HouseTower.h"
#include "game/tower/sequences/FinalBossFight.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(HouseLevel);

void HouseLevel::checkFields() const {
  // Runs first, so that the house is looked up only when there is a tower.
  CastleLevel::checkFields();
  const auto house = node().findBelow<CastleTower>().as<HouseTower>();
  if (!house || !house->startRoom) throw std::invalid_argument("the first tower must be a house with a start room");
}

void HouseLevel::Initialize(TreasureAdventure& adventure) {
  manager = adventure;
  towers = node().allBelow<CastleTower>();
  // The hero begins in the tower under attack, so placeHero() makes the house the target as well
  // as `current`.
  indexTower = 0;
  current = towers.front();
  for (const auto& tower : towers) {
    tower->node().setLocalPosition({});
    tower->Initialize(adventure, *this);
  }
  // The cast and the start room rely on checkFields() having accepted the level.
  placeHero(*current.as<HouseTower>()->startRoom);
  beginPlay();
}

} // namespace brixo::Treasure
