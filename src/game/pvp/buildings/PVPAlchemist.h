/*
 * Differs from PVPBuilding only in its upgrade prices, which climb from 2000 to 23000.
 */
#pragma once

#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

/// Sells casters.
class PVPAlchemist : public PVPBuilding {
public:
  int GetUpgradePrice() const override { return priceAmong({2000, 5000, 10000, 15000, 23000}); }
};

} // namespace brixo::ZAV::PVP
