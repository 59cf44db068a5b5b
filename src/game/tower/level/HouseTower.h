#pragma once

#include "game/tower/level/CastleTower.h"

namespace brixo::Treasure {

/// Rooms that stand where they were built and never collapse.
class HouseTower : public CastleTower {
public:
  Ref<CastleRoom> startRoom;

  static constexpr auto fields() { return CastleTower::fields() + Fields{FIELD(startRoom)}; }

  void Initialize(TreasureAdventure& adventure, CastleLevel& level) override;
  void SortDecrease() override {}
  float reach() const override { return rooftop->localPosition().y + roofHeight(); }
};

} // namespace brixo::Treasure
