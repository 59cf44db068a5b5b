#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"

namespace brixo {

struct TroopInfo {
  static constexpr auto fields() { return Fields{FIELD(id), FIELD(index)}; }
  bool operator==(const TroopInfo&) const = default;

  /// Its kind in the troop catalogue.
  int id = 0;
  /// Its tile on the defence grid.
  int index = 0;
};

struct BuildingInfo {
  static constexpr auto fields() { return Fields{FIELD(id), FIELD(level), FIELD(isBroken)}; }
  bool operator==(const BuildingInfo&) const = default;

  int id = 0, level = 0, isBroken = 0;
};

/// A PvP base, as it is saved and as it travels to the game server.
struct PVPData {
  static constexpr auto fields() { return Fields{FIELD(power), FIELD(troopInfos), FIELD(buildingInfos)}; }

  int power = 0;
  std::vector<TroopInfo> troopInfos;
  std::vector<BuildingInfo> buildingInfos;
};

/// The player's save record. Rivals and generated opponents have one too, and only theirs fill the id, the country,
/// the picture and the money.
struct UserData {
  static constexpr auto fields() {
    return Fields{FIELD(userId), FIELD(userName), FIELD(countryCode), FIELD(avatarUrl), FIELD(money), FIELD(battle)};
  }

  std::string userId, userName, countryCode, avatarUrl;
  int money = 0;
  PVPData battle;
};

} // namespace brixo
