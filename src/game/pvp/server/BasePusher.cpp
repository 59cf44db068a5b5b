/*
 * Sends the player's record to the server, spacing out pushes that are not urgent. Each request
 * first marks the server as behind, then either goes out or waits a second and tries again. The
 * mark goes only when the newest push is confirmed and none is held.
 */
#include "game/pvp/server/BasePusher.h"

#include <optional>

#include "base/Records.h"
#include "engine/storage/Preferences.h"
#include "game/common/DataManager.h"
#include "game/common/UserData.h"
#include "game/pvp/server/SaveDataApi.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/core/SingleTonApi.h"
#include "sdk/shell/GameHelper.h"

namespace brixo::ZAV::PVP {
namespace {

constexpr int windowSeconds = 5;

io::PushedPlayer describePlayer() {
  const UserData& record = DataManager::Instance()->userDataObj;
  return {.userName = prefs().getText("GameUserName", record.userName),
          .urlavatar = prefs().getText("GameUserAva"),
          .deviceId = GameHelper::deviceid(),
          .countryCode = GameHelper::countryCode(),
          .gcm = FIRhelper::Instance().gcm_id,
          .money = DataManager::Gold(),
          .attack = record.battle.power,
          .battle = writeRecord(record.battle)};
}

} // namespace

void BasePusher::checkPushDataBattle(int flagPush) {
  // Set before anything is sent, so that a push that fails or never gets an answer leaves the mark
  // standing. A flag of 0 counts as `pushInTurn`.
  unconfirmed = flagPush != 0 ? flagPush : pushInTurn;
  const int now = static_cast<int>(SdkUtil::CurrentTimeMilis() / 1000);
  const int64_t elapsed = int64_t{now} - timePushData;
  // After a push at second 100, a call at 103 is held and goes out at about 105. A negative span,
  // from a clock set back, does not hold the push.
  if (flagPush != pushAtOnce && elapsed >= 0 && elapsed < windowSeconds) {
    host.startRoutine(waitPushData(flagPush));
    return;
  }
  timePushData = now;
  send();
}

Routine BasePusher::waitPushData(int flagPush) {
  ++heldCount;
  co_await waitSeconds(1);
  // Lowered before the new check, which may hold the push again and count it afresh.
  --heldCount;
  checkPushDataBattle(flagPush);
}

void BasePusher::send() {
  const auto confirm = [this, number = ++sentCount](const std::optional<ApiResultOb>& reply) {
    // If push 2 has left when push 1 is answered, 1 is not the latest number and the mark stays,
    // since the first reply says nothing of the newer data.
    if (reply && reply->status == 1 && number == sentCount && heldCount == 0) unconfirmed = 0;
  };
  io::SaveDataApi::Instance().push(describePlayer(), guarded(host, confirm));
}

} // namespace brixo::ZAV::PVP
