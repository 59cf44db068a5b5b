#pragma once

#include <string>

#include "game/pvp/server/GameApi.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo::io {

/// One of the two players, as a battle has left them.
struct BattleSide {
  std::string userId;
  int money = 0, attack = 0;
  /// The base, as JSON.
  std::string battle;
};

class UpdateBattleApi : public GameApi<UpdateBattleApi, ApiResultOb> {
public:
  /// `ownerId` is the attacker.
  void updatebattle(const std::string& ownerId, const BattleSide& win, const BattleSide& lose, Callback cb);
};

} // namespace brixo::io
