#pragma once

#include <vector>

#include "base/Color.h"
#include "game/common/UserData.h"
#include "game/pvp/buildings/PVPBuilding.h"

namespace brixo::ZAV::PVP {

/// Its level decides how many troops the base holds.
class PVPCenterBuilding : public PVPBuilding {
public:
  void ReloadBuilding(const std::vector<BuildingInfo>& buildingInfos, Color color) override;
  bool Upgrade() override;
  int GetUpgradePrice() const override { return priceAmong({3000, 5000, 10000, 18000, 24000}); }

private:
  void applyCap();
};

} // namespace brixo::ZAV::PVP
