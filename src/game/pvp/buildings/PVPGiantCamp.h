/*
 * Sets the upgrade prices of the giants' building.
 */
#pragma once

#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

/// Sells giants.
class PVPGiantCamp : public PVPBuilding {
public:
  // At level 1 an upgrade costs 4500 and a repair 1500.
  int GetUpgradePrice() const override { return priceAmong({1500, 4500, 8000, 14000, 22000}); }
};

} // namespace brixo::ZAV::PVP
