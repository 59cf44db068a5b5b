#pragma once

#include "game/tower/level/CastleLevel.h"

namespace brixo::Treasure {

/// A level whose rooms stay where they were built, with the hero among them from the start.
class HouseLevel : public CastleLevel {
public:
  void Initialize(TreasureAdventure& adventure) override;
  void checkFields() const override;
};

} // namespace brixo::Treasure
