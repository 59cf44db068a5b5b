#include "game/pvp/server/ServerSession.h"

#include <utility>

#include "base/Log.h"
#include "base/Records.h"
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

void addDefenceGold(int amount) { GameRes::AddRes(RES_type::GOLD, amount, {.desUpdate = "winBattle"}); }

/// One of them is fought, picked at random, and a server offers some ten of about the player's strength.
constexpr size_t mostRivals = 100;

std::vector<UserData> rivalsOf(const std::optional<io::GetListRivalsResult>& re) {
  if (!re || re->status != 1) return {};
  const std::vector<UserData>& offered = re->dataUser;
  if (offered.size() <= mostRivals) return offered;
  logLine("checkpvp: GetRevals the server offers {} rivals, of which the first {} are looked at", offered.size(),
          mostRivals);
  return {offered.begin(), offered.begin() + mostRivals};
}

} // namespace

void ServerSession::checkLogin(Answer cb) {
  if (stateLogin == Login::Answered) {
    if (cb) cb(true);
    return;
  }
  if (cb) _cblogin.push_back(std::move(cb));
  if (std::exchange(stateLogin, Login::InFlight) == Login::InFlight) return;
  io::LoginApi::Instance().login(GameHelper::deviceid(), GameHelper::countryCode(),
                                 guarded(host, [this](const auto& re) { onLoginOutcome(re); }));
}

void ServerSession::onLoginOutcome(const std::optional<io::LoginApiResult>& re) {
  stateLogin = re ? Login::Answered : Login::Idle;
  for (const Answer& waiting : std::exchange(_cblogin, {})) runGuarded([&] { waiting(re && re->status == 1); });
  afterLogin(re);
}

void ServerSession::afterLogin(const std::optional<io::LoginApiResult>& re) {
  if (!re || re->status != 1 || pvpManager) return;
  if (re->count_win > 0) addDefenceGold(defenceReward(countedWins(re->count_win)));
  if (re->count_lose > 0) addDefenceGold(-defencePenalty(DataManager::Gold(), re->count_lose));

  DataManager& data = *DataManager::Instance();
  PVPData& saved = data.userDataObj.battle;
  if (re->battle && !BasePusher::isServerBehind()) mergeBase(saved, *re->battle, container, homeTiles());
  logLine("checkpvp: afterLogin p={}", saved.troopInfos.size());
  data.SaveData();
  checkPushDataBattle(pushAtOnce);
}

void ServerSession::GetRevals(int power, RivalsAnswer cb) {
  const auto answer = [cb](const std::optional<io::GetListRivalsResult>& re) { cb(rivalsOf(re)); };
  checkLogin([power, answer](bool) { io::GetListRivals::Instance().get(GameHelper::deviceid(), power, answer); });
}

void ServerSession::UpdateBattle(bool iswin, const UserData& rival, int myPower, int otherPower, Answer cb) {
  ++(iswin ? DataManager::CountWinPVP : DataManager::CountLosePVP);
  const PVPData& base = DataManager::Instance()->userDataObj.battle;
  const io::BattleSide mine{GameHelper::deviceid(), DataManager::Gold(), myPower, writeRecord(base)};
  const io::BattleSide theirs{rival.userId, rival.money, otherPower, writeRecord(rival.battle)};
  const io::BattleSide& winner = iswin ? mine : theirs;
  const io::BattleSide& loser = iswin ? theirs : mine;

  const auto answer = [cb, bases = winner.battle + " ," + loser.battle](const std::optional<ApiResultOb>& re) {
    if (re && re->status == 1) logLine(bases);
    if (re && cb) cb(re->status != 0);
  };
  io::UpdateBattleApi::Instance().updatebattle(mine.userId, winner, loser, answer);
}

} // namespace brixo::ZAV::PVP
