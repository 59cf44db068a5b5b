/*
 * Gives the PVP tests their common ground: ready-made armies, a saved player, a staged rival and
 * short scripts that walk through the mode. The order of calls matters: boot starts the app, enter
 * needs the main screen that boot waits for, and offerRival has to come before meetRival or fight,
 * which send the search.
 */
#pragma once

#include <fmt/format.h>

#include "base/Records.h"
#include "engine/content/ContentReader.h"
#include "game/common/DataManager.h"
#include "game/pvp/PVPManager.h"
#include "game/pvp/troops/PVPTroopContainerSO.h"
#include "support/AppTest.h"

namespace brixo::ZAV::PVP {

inline const PVPTroopContainerSO& catalogue() { return table<PVPTroopContainerSO>("tables/Pvp/Catalogues/All"); }

/// So many troops of one kind on the first tiles.
inline Army squad(int count, int id = 1) {
  Army army;
  for (int tile = 0; tile < count; ++tile) army.push_back({id, tile});
  return army;
}

/// The app of a player who is past the tutorial and the first battle.
class PvpTest : public AppTest {
protected:
  // The save and the preferences are written before the script starts the app, so that it loads
  // them. The device id "me" is the player's id in requests and rankings.
  void boot(Army army, int gold = 1000) {
    const PVPData base{.troopInfos = std::move(army), .buildingInfos = {{centerId, 1}, {barracksId, 1}}};
    prefs().setText("zav_user_data", writeRecord(UserData{.userName = "Zoë M", .battle = base}));
    prefs().setInt("game_res_gold", gold);
    play(R"(pref survival_play_count int 2
            pref cf_open_ad_showat int 0
            pref buy_soldier_count int 8
            pref mem_show_rank int 1
            pref pvp_first_match int 1
            set device.id '"me"'
            start
            until 10 shown MainScreen
            wait 2)");
  }

  void enter() { play("tap MainScreen.playPVPBtns[0]\n until 15 shown PVPHomeScreen\n wait 2"); }
  void leave() { play("tap PVPHomeScreen.backToMenuButton\n until 3 shown MainScreen\n wait 2"); }
  void reply(std::string endpoint, std::string body) {
    sandbox().web().reply(std::move(endpoint), 200, std::move(body));
  }

  void offerRival(Army army) {
    // The odd amount of 7 shows how a half is rounded when the rival is plundered.
    const UserData rival{.userId = "foe", .money = 7, .battle = {0, std::move(army), {{centerId, 2}}}};
    reply("getListUser", fmt::format(R"({{"status":1,"dataUser":[{}]}})", writeRecord(rival)));
  }
  void meetRival() { play("tap PVPHomeScreen.findMatchBtn\n until 15 shown PVPBattleScreen\n wait 2"); }
  void fight() { meetRival(), play("tap PVPBattleScreen.fightButton"); }

  // Dereferences whatever the scene finds, so it may be called only while the mode is open.
  static PVPManager& mode() { return *scene().find<PVPManager>(); }
  // A live reference: tests write through it to change the data that the game works on.
  static PVPData& saved() { return DataManager::Instance()->userDataObj.battle; }
};

} // namespace brixo::ZAV::PVP
