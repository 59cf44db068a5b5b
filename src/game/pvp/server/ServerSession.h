#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/common/UserData.h"
#include "game/pvp/server/BasePusher.h"
#include "game/pvp/server/Replies.h"

namespace brixo::ZAV::PVP {

class PVPManager;
class PVPTroopContainerSO;

/// The game's dealings with the game server over one run: the log-in, pushes, rivals and reports.
class ServerSession {
public:
  using Answer = std::function<void(bool)>;
  /// Hears an empty list when the server has none to offer.
  using RivalsAnswer = std::function<void(const std::vector<UserData>&)>;

  /// The number of tiles of the home base's grid, which is asked only when the mode is closed.
  using TileCount = std::function<int()>;

  /// `host` owns it. Nothing is merged into the save while `pvpManager`, the host's handle on the mode, holds. A reply
  /// that an earlier run kept for the mode's close is merged now.
  ServerSession(Component& host, const Ref<PVPManager>& pvpManager, const PVPTroopContainerSO& container,
                TileCount homeTiles);

  /// Logs in unless the server has answered already, and then calls back.
  void checkLogin(Answer cb);
  void checkPushDataBattle(int flagPush) { pusher.checkPushDataBattle(flagPush); }
  void GetRevals(int power, RivalsAnswer cb);
  /// `cb` is not called when the request fails.
  void UpdateBattle(bool iswin, const UserData& rival, int myPower, int otherPower, Answer cb = {});

private:
  enum class Login { Idle, Answered, InFlight };

  void onLoginOutcome(const std::optional<io::LoginApiResult>& re);
  void afterLogin(const std::optional<io::LoginApiResult>& re);
  /// The server counts a reply's defences as paid once it has sent it, so one that comes while the mode is open is
  /// stored at once, beside the saved base as it was then, and merged as the mode closes or at the next start.
  void hold(const io::LoginApiResult& re);
  Routine mergeWhenClosed();
  /// The held reply, once: the merge and the reply's removal reach the disk in one commit.
  void mergeHeld();
  void merge(const io::LoginApiResult& re, bool isBaseAsAnswered);

  Component& host;
  const Ref<PVPManager>& pvpManager;
  const PVPTroopContainerSO& container;
  TileCount homeTiles;
  BasePusher pusher;
  std::vector<Answer> _cblogin;
  Login stateLogin = Login::Idle;
};

} // namespace brixo::ZAV::PVP
