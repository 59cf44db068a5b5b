#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "engine/scene/Component.h"
#include "game/common/UserData.h"
#include "game/pvp/rules/Army.h"

namespace brixo::ZAV::PVP {

class PVPBuildingManager;
class PVPBuildingObject;
class PVPTroopContainerSO;

/// The names are also those of the models' folders and the panels' titles.
enum class BuildingName { CENTER, BARRACKS, GIANTCAMP, ALCHEMIST };

/// One of the four plots of a base. It shows the player's building at home and the rival's in a battle.
class PVPBuilding : public Component {
public:
  static constexpr int maxLevel = highestLevel;

  int id = 0;
  /// 0 until it is built.
  int level = 0;
  bool isBroken = false;
  BuildingName buildingName = BuildingName::CENTER;
  /// The troops that it sells.
  const PVPTroopContainerSO* container = nullptr;

  static constexpr auto fields() {
    return Fields{FIELD(id), FIELD(buildingName), FIELD(buildingObject), FIELD(container)};
  }

  std::string title() const { return std::string(enumName(buildingName)); }

  virtual void Initialize(PVPBuildingManager& base);
  virtual void ReloadBuilding(const std::vector<BuildingInfo>& buildingInfos, Color color);
  /// Repairs it if it is broken, and else raises its level. False when that cannot be done or paid.
  virtual bool Upgrade();
  virtual void DestroyBuilding() {}
  virtual int GetUpgradePrice() const = 0;
  virtual int GetFixPrice() const { return GetUpgradePrice() / 3; }

  /// Buys a troop. False only for lack of gold.
  bool SpawnTroop(int troopId);

protected:
  /// The price at the present level. At the highest it is the first again, which makes that repair cheap.
  int priceAmong(const std::array<int, maxLevel>& prices) const { return prices[level < maxLevel ? level : 0]; }

  Ref<PVPBuildingManager> buildingManager;

private:
  bool repair();
  bool raiseLevel();
  void loadModel();

  Ref<PVPBuildingObject> buildingObject;
  Color teamColor;
};

} // namespace brixo::ZAV::PVP
