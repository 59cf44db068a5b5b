/*
 * Differs from PVPBuilding only in its upgrade prices, which climb from 1000 to 20000.
 */
#pragma once

#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

/// Sells soldiers.
class PVPBarracks : public PVPBuilding {
public:
  int GetUpgradePrice() const override { return priceAmong({1000, 3000, 6000, 10000, 20000}); }
};

} // namespace brixo::ZAV::PVP
