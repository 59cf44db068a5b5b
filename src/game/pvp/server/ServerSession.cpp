/*
 * Runs the player's dealings with the server: the log-in, the search for rivals and the report of
 * a battle. One log-in serves all who ask, and its reply is merged into the save at once, or
 * stored until the mode has closed. Merging books gold, may take over the server's base, then
 * saves and pushes the result. The search for rivals goes through the log-in first, while a battle
 * report goes out directly.
 */
#include "game/pvp/server/ServerSession.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "base/Records.h"
#include "engine/storage/Preferences.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/rules/LoginMerge.h"
#include "game/pvp/server/GetListRivals.h"
#include "game/pvp/server/LoginApi.h"
#include "game/pvp/server/UpdateBattleApi.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/SingleTonApi.h"
#include "sdk/shell/GameHelper.h"

namespace brixo::ZAV::PVP {
namespace {

// A reference to the live record, so writing through it changes what the next save stores.
PVPData& savedBase() { return DataManager::Instance()->userDataObj.battle; }

void addDefenceGold(int amount) { GameRes::AddRes(RES_type::GOLD, amount, {.desUpdate = "winBattle"}); }

/// A log-in's reply that waits for the mode to close, and the saved base as it was when the reply came.
struct HeldLogin {
  static constexpr auto fields() { return Fields{FIELD(reply), FIELD(base)}; }

  io::LoginApiResult reply;
  PVPData base;
};

constexpr std::string_view heldLoginKey = "pvp_held_login";

/// One of them is fought, picked at random, and a server offers some ten of about the player's strength.
constexpr size_t mostRivals = 100;

/// The first `mostRivals` that are someone else: a fight against the player's own base would be reported with the
/// player as both winner and loser.
std::vector<UserData> rivalsOf(const std::optional<io::GetListRivalsResult>& re) {
  // A failed request and an empty offer look the same to the caller: no rivals.
  if (!re || re->status != 1) return {};
  const std::vector<UserData>& offered = re->dataUser;
  if (offered.size() > mostRivals) {
    logLine("checkpvp: GetRevals the server offers {} rivals, of which the first {} are looked at", offered.size(),
            mostRivals);
  }
  std::vector<UserData> rivals;
  // The limit applies before the player is skipped, so 100 looked at may leave 99.
  for (const UserData& rival : offered | std::views::take(mostRivals)) {
    if (rival.userId != GameHelper::deviceid()) rivals.push_back(rival);
  }
  if (rivals.size() < std::min(offered.size(), mostRivals))
    logLine("checkpvp: GetRevals the server offers the player as a rival, who is skipped");
  return rivals;
}

} // namespace

ServerSession::ServerSession(Component& host, const Ref<PVPManager>& pvpManager, const PVPTroopContainerSO& container,
                             TileCount homeTiles)
    : host(host), pvpManager(pvpManager), container(container), homeTiles(std::move(homeTiles)), pusher(host) {
  // A run that ended while the mode was open leaves its reply in the preferences, and it is merged
  // here. This needs the members above, so it comes after they are set.
  mergeHeld();
}

// Callers that arrive while a request is under way join its waiting list, and one reply answers
// them all.
void ServerSession::checkLogin(Answer cb) {
  if (stateLogin == Login::Answered) {
    if (cb) cb(true);
    return;
  }
  if (cb) _cblogin.push_back(std::move(cb));
  // Sets the state and tests the old one in a single step, so only the first caller sends the
  // request.
  if (std::exchange(stateLogin, Login::InFlight) == Login::InFlight) return;
  io::LoginApi::Instance().login(GameHelper::deviceid(), GameHelper::countryCode(),
                                 guarded(host, [this](const auto& re) { onLoginOutcome(re); }));
}

void ServerSession::onLoginOutcome(const std::optional<io::LoginApiResult>& re) {
  // Without a reply the state returns to idle, so the next call tries again. It is set before the
  // callbacks run, as one of them may call `checkLogin`.
  stateLogin = re ? Login::Answered : Login::Idle;
  // The list is emptied before the calls, so a callback that queues a new one does not change the
  // list being walked.
  for (const Answer& waiting : std::exchange(_cblogin, {})) runGuarded([&] { waiting(re && re->status == 1); });
  afterLogin(re);
}

void ServerSession::afterLogin(const std::optional<io::LoginApiResult>& re) {
  if (!re || re->status != 1) return;
  if (!pvpManager) return merge(*re, true);
  hold(*re);
}

void ServerSession::hold(const io::LoginApiResult& re) {
  logLine("checkpvp: afterLogin waits for the mode to close");
  // Stored rather than kept in memory, so that the reply outlasts the run. The base goes with it,
  // to show later whether the player has changed it.
  prefs().setText(heldLoginKey, writeRecord(HeldLogin{re, savedBase()}));
  host.startRoutine(mergeWhenClosed());
}

Routine ServerSession::mergeWhenClosed() {
  while (pvpManager) co_await nextFrame();
  mergeHeld();
}

void ServerSession::mergeHeld() {
  if (!prefs().has(heldLoginKey)) return;
  const std::string stored = prefs().getText(heldLoginKey);
  // Removed before it is read, so that its gold is paid at most once and an unreadable reply does
  // not come back at each start.
  prefs().remove(heldLoginKey);
  std::optional<HeldLogin> held;
  std::string fault = "it holds no reply of a known player";
  try {
    held = parseRecord<std::optional<HeldLogin>>(stored, io::LoginApi::replyOptions);
  } catch (const std::exception& error) {
    fault = error.what();
  }
  // Only a reply of a known player is held.
  if (!held || held->reply.status != 1)
    return logLine("checkpvp: afterLogin the held reply cannot be read and is dropped: {}", fault);
  // The bases are compared as written text, so a difference in any stored field counts as a
  // change.
  merge(held->reply, writeRecord(savedBase()) == writeRecord(held->base));
}

void ServerSession::merge(const io::LoginApiResult& re, bool isBaseAsAnswered) {
  const int gold = DataManager::Gold();
  // Rewards come before the penalty, which reads the gold again. With 1000 gold, two wins and one
  // loss, 2000 is halved to 1000; the other order would leave 1500.
  if (re.count_win > 0) addDefenceGold(defenceReward(countedWins(re.count_win, gold)));
  if (re.count_lose > 0) addDefenceGold(-defencePenalty(DataManager::Gold(), re.count_lose));

  PVPData& saved = savedBase();
  // A base that the player changed in the mode is newer than the server's, which its pushes have replaced.
  if (re.battle && !isBaseAsAnswered) logLine("checkpvp: afterLogin the base has changed since the reply and is kept");
  // An unconfirmed push means that the server's base is older than the save, so its report is
  // passed over. The push below sets that mark, so this test has to come before it.
  if (re.battle && isBaseAsAnswered && !BasePusher::isServerBehind())
    mergeBase(saved, *re.battle, container, homeTiles());
  logLine("checkpvp: afterLogin p={}", saved.troopInfos.size());
  DataManager::Instance()->SaveData();
  checkPushDataBattle(pushAtOnce);
}

void ServerSession::GetRevals(int power, RivalsAnswer cb) {
  const auto answer = [cb](const std::optional<io::GetListRivalsResult>& re) { cb(rivalsOf(re)); };
  // The outcome of the log-in is ignored: rivals are asked for even when it failed.
  checkLogin([power, answer](bool) { io::GetListRivals::Instance().get(GameHelper::deviceid(), power, answer); });
}

// Reads the player's gold and base from the live record, so the effects of the battle must be
// booked before the call. `cb` hears only of a reply that came.
void ServerSession::UpdateBattle(bool iswin, const UserData& rival, int myPower, int otherPower, Answer cb) {
  ++(iswin ? DataManager::CountWinPVP : DataManager::CountLosePVP);
  const PVPData& base = DataManager::Instance()->userDataObj.battle;
  const io::BattleSide mine{GameHelper::deviceid(), DataManager::Gold(), myPower, writeRecord(base)};
  const io::BattleSide theirs{rival.userId, rival.money, otherPower, writeRecord(rival.battle)};
  const io::BattleSide& winner = iswin ? mine : theirs;
  const io::BattleSide& loser = iswin ? theirs : mine;

  // Copies the text of both bases, since `winner` and `loser` refer to locals that are gone when
  // the reply arrives.
  const auto answer = [cb, bases = winner.battle + " ," + loser.battle](const std::optional<ApiResultOb>& re) {
    if (re && re->status == 1) logLine(bases);
    if (re && cb) cb(re->status != 0);
  };
  io::UpdateBattleApi::Instance().updatebattle(mine.userId, winner, loser, answer);
}

} // namespace brixo::ZAV::PVP
