#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/common/UserData.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo::io {

/// The player's base as the server holds it. An empty troop list says that all are lost, a missing one says nothing.
struct ReportedBase {
  static constexpr auto fields() { return Fields{FIELD(power), FIELD(troopInfos), FIELD(buildingInfos)}; }

  int power = 0;
  /// A null in the list is kept as none: it is no troop, and no army that holds one is taken.
  std::optional<std::vector<std::optional<TroopInfo>>> troopInfos;
  std::vector<BuildingInfo> buildingInfos;
};

struct LoginApiResult {
  static constexpr auto fields() { return Fields{FIELD(status), FIELD(count_win), FIELD(count_lose), FIELD(battle)}; }

  int status = 0;
  /// The battles that the base has won and lost as a defender since the last log-in.
  int count_win = 0, count_lose = 0;
  std::optional<ReportedBase> battle;
};

struct GetListRivalsResult {
  static constexpr auto fields() { return Fields{FIELD(status), FIELD(dataUser)}; }

  int status = 0;
  std::vector<UserData> dataUser;
};

struct RankingUserItem {
  static constexpr auto fields() {
    return Fields{FIELD(userid), FIELD(username), FIELD(avatar), FIELD(country), FIELD(attack), FIELD(top)};
  }

  std::string userid, username, avatar, country;
  int attack = 0;
  /// The rank.
  int top = 0;
};

struct RankingApiResultOb {
  static constexpr auto fields() { return Fields{FIELD(status), FIELD(dataTop20), FIELD(dataOfUser)}; }

  int status = 0;
  std::vector<RankingUserItem> dataTop20, dataOfUser;

  void sortListMy() { std::ranges::stable_sort(dataOfUser, std::greater(), &RankingUserItem::attack); }
};

} // namespace brixo::io
