#pragma once

#include <string>

#include "game/pvp/server/GameApi.h"
#include "sdk/core/SingleTonApi.h"

namespace brixo::io {

/// All that the server keeps of a player.
struct PushedPlayer {
  std::string userName, urlavatar, deviceId, countryCode, gcm;
  int money = 0, attack = 0;
  /// The base, as JSON.
  std::string battle;
};

class SaveDataApi : public GameApi<SaveDataApi, ApiResultOb> {
public:
  std::string platform = "ANDROID";

  void push(const PushedPlayer& player, Callback cb);
};

} // namespace brixo::io
