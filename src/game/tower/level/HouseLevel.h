#pragma once

#include "game/tower/level/CastleLevel.h"

namespace brixo::Treasure {

/// A level whose rooms stay where they were built, with the hero among them from the start.
class HouseLevel : public CastleLevel {
public:
  void Initialize(TreasureAdventure& adventure) override;
  void checkFields() const override;
  /// All of it stands in the middle, where the camera stays.
  framing::Needs needs() const override { return {.halfWidth = 1.95f, .height = CastleLevel::needs().height}; }
};

} // namespace brixo::Treasure
