#pragma once

#include "engine/scene/Component.h"
#include "sdk/core/StoredInt.h"

namespace brixo::ZAV::PVP {

/// The reasons for a push. Any but `pushAtOnce` waits until five seconds have passed since the last one.
constexpr int pushInTurn = 1;
constexpr int pushAtOnce = 2;

/// Sends the player's record to the game server, and remembers whether the server is behind the save.
class BasePusher {
public:
  /// Held pushes wait on `host`, which must not outlive this.
  explicit BasePusher(Component& host) : host(host) {}

  /// The save has changes that the server has not confirmed, in this run or an earlier one.
  static bool isServerBehind() { return unconfirmed != 0; }
  void checkPushDataBattle(int flagPush);

private:
  static constexpr StoredInt unconfirmed{"mem_flag_pushbattle"};

  Routine waitPushData(int flagPush);
  void send();

  Component& host;
  int timePushData = 0;
  int heldCount = 0, sentCount = 0;
};

} // namespace brixo::ZAV::PVP
