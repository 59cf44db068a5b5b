/*
 * Plays the PVP mode through the running app: each test boots a saved player, enters the mode,
 * then drives it by scripted taps or direct calls and checks the screen, the saved data and the
 * traced events and requests. A rival's reply has to be set up before the search that fetches it.
 * Many expected numbers rest on 315, the power of one troop of kind 1. Where a payment is tested,
 * its handler is called twice in a row to show that the second call changes nothing.
 */
#include <numeric>

#include "base/Random.h"
#include "engine/net/Form.h"
#include "engine/render/Camera.h"
#include "engine/ui/Box.h"
#include "engine/window/Display.h"
#include "game/common/GameFlow.h"
#include "game/pvp/PVPBattle.h"
#include "game/pvp/PvpTest.h"
#include "game/pvp/buildings/PVPBuildingManager.h"
#include "game/pvp/grid/GridTile.h"
#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/PVPTroop.h"
#include "game/pvp/ui/PVPHomeScreen.h"
#include "game/pvp/ui/PVPRevivePopup.h"
#include "game/pvp/ui/PVPUIChestButton.h"
#include "game/pvp/ui/PVPUIManager.h"
#include "game/pvp/ui/PVPUIMatchMaking.h"
#include "game/pvp/ui/PVPUIRank.h"
#include "game/pvp/ui/PVPUIVictory.h"
#include "playtest/Name.h"

namespace brixo::ZAV::PVP {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tiles are the front of a shuffled 0 to 99, so no two troops share one. About one army in
// seven has 60 troops, and about three in ten are of a single kind. An onlyKind of 0 stands for
// mixed kinds, which works because the ids drawn start at 1.
Army randomArmy(Random& dice) {
  std::vector<int> tiles(100);
  std::iota(tiles.begin(), tiles.end(), 0);
  dice.shuffle(tiles);
  tiles.resize(dice.chance(0.15) ? 60 : dice.range(1, 10));
  const int onlyKind = dice.chance(0.3) ? dice.range(1, 16) : 0;
  Army army;
  for (const int tile : tiles) army.push_back({onlyKind ? onlyKind : dice.range(1, 16), tile});
  return army;
}

class PvpBattle : public PvpTest {};

TEST_F(PvpBattle, RandomArmiesAlwaysFightToAnEnd) {
  boot(squad(1));
  enter();
  PVPBattle& battle = *mode().battle;
  // The fixed seed gives the same armies on each run. The two checks after the loop need at least
  // one win and one defeat among the 40 rounds, so another seed or round count may break them.
  Random dice(8);
  for (int round = 0; round < 40; ++round) {
    saved().troopInfos = randomArmy(dice);
    battle.SetUpBattle({.userId = "thisisboticreated", .battle = {0, randomArmy(dice)}},
                       DataManager::Instance()->userDataObj);
    battle.PrepareBattle();
    battle.StartFight();
    ASSERT_TRUE(session.until(180, [&] { return battle.battleState == PVPBattle::Phase::Finished; })) << round;
    // The mode's routines are stopped before the battle is cleared, so that none runs on into the
    // next round, which reuses the same battle object.
    mode().stopRoutines();
    battle.ClearBattle();
    EXPECT_THAT(mode().node().allBelow<PVPProjectile>(), IsEmpty());
  }
  EXPECT_THAT(traced("event", "pvp_battle_win"), testing::Not(IsEmpty()));
  EXPECT_THAT(traced("event", "pvp_battle_lose"), testing::Not(IsEmpty()));
}

TEST_F(PvpBattle, AnArmyThatCannotBePlacedLosesAtOnce) {
  // Kind 99 is not in the catalogue, and tiles -1 and 100 lie just outside the grid's 0 to 99, so
  // none of the three troops can stand.
  boot({{99, 0}, {1, -1}, {1, 100}});
  enter();
  fight();
  play("until 3.1 shown PVPUIDefeat");
}

TEST_F(PvpBattle, AWinIsReportedAndSavesTheSwapsEvenOfACancelledFormation) {
  boot({{15, 0}, {14, 1}});
  enter();
  offerRival(squad(3));
  meetRival();
  // The drag crosses tile 1 and is let go away from it, at 270,100. Crossing is enough to swap the
  // two soldiers, so 15 ends on tile 1 and 14 on tile 0, and the cancel button does not put them
  // back.
  play(R"(tap PVPBattleScreen.formationButton
          wait 0.5
          press PVPBattle.grid[0]
          wait 0.1
          move PVPBattle.grid[1]
          wait 0.1
          move 270,100
          wait 0.1
          release
          wait 0.1
          tap PVPBattleScreen.cancelButton
          tap PVPBattleScreen.fightButton
          until 30 shown PVPUIVictory
          expect pref count_win_pvp 1)");
  EXPECT_EQ(saved().troopInfos, (Army{{15, 1}, {14, 0}}));
  // What the rival is left with: one of his three troops, worth 315, and a centre that stays at
  // level 2 but is marked broken. His money falls from 7 to 3, while moneyWin is the 1000 gold
  // given by boot.
  const std::string loser =
      R"({"power":315,"troopInfos":[{"id":1,"index":0}],"buildingInfos":[{"id":1,"level":2,"isBroken":1}]})";
  EXPECT_THAT(
      traced("http", "updatedata"),
      ElementsAre(testing::AllOf(HasSubstr("updatedata?ver=2&ownerId=me&userIdWin=me&attackWin=7320&moneyWin=1000"
                                           "&userIdLose=foe&attackLose=315&moneyLose=3 battleWin="),
                                 testing::EndsWith("&battleLose=" + formEscape(loser)))));
}

TEST_F(PvpBattle, AFormationDragStartsFromTheSoldierDrawnOverTheTilesBehindHim) {
  boot({{15, 0}, {14, 1}});
  enter();
  play("tap PVPHomeScreen.defendFormationBtn\n wait 0.5");
  PVPBuildingManager& base = *mode().buildingManager;
  const Vec2 feet = base.GetTile(0)->position().xy();
  // The press lands two units above the soldier's feet, and the check below makes sure that this
  // point is outside tile 0. Picking by the tile under the pointer would therefore miss him.
  const Vec2 chest = Camera::main()->worldToScreen(feet + Vec2{0, 2});
  ASSERT_FALSE(base.GetTile(0)->covers(Camera::main()->screenToWorld(chest)));
  // The script counts y from the top of the screen and worldToScreen from the bottom, hence the
  // height minus chest.y.
  play(fmt::format(R"(press {},{}
                      wait 0.1
                      move PVPBuildingManager.gridTiles[5]
                      wait 0.1
                      release
                      wait 0.1
                      tap PVPHomeScreen.applyFormation)",
                   chest.x, service<Display>().size().y - chest.y));
  EXPECT_EQ(saved().troopInfos, (Army{{15, 5}, {14, 1}}));
}

TEST_F(PvpBattle, TheAnswerOfAClosedSearchStartsNothing) {
  boot(squad(8));
  enter();
  // Both waits outlast the two-second reply. Three searches are begun and two of them closed, so a
  // single GetRevals line shows that just the last one, still open, took its answer.
  play(R"(set web.delay 2
          tap PVPHomeScreen.findMatchBtn
          tap PVPUIMatchMaking.closeButton
          wait 6
          expect not shown PVPBattleScreen
          tap PVPHomeScreen.findMatchBtn
          tap PVPUIMatchMaking.closeButton
          tap PVPHomeScreen.findMatchBtn
          wait 8
          expect count log "GetRevals b0" 1)");
}

TEST_F(PvpBattle, TheReviveIsPaidOnceAndOnlyWithEnoughGold) {
  // 149 gold is one short of the 150 that the popup asks, so the first tap leads to the coin
  // notice and the army stays lost.
  boot(squad(3), 149);
  enter();
  offerRival(squad(4, 15));
  fight();
  play(R"(until 30 shown PVPUIDefeat
          wait 1
          tap PVPUIDefeat.continueButton
          until 3 text PVPRevivePopup.priceText 150
          wait 2
          tap PVPRevivePopup.reviveButton
          wait 1
          tap PVPUINotEnoughCoin.closeButton)");
  EXPECT_THAT(saved().troopInfos, IsEmpty());

  // 149 + 851 makes 1000 gold. No frame passes between the two calls, so a closing popup cannot be
  // what stops the second. 850 left means that 150 was paid once, and 945 is three troops of 315.
  DataManager::AddGold(851, 0, "");
  PVPRevivePopup& popup = *mode().uiManager->homeScreen->revivePopup;
  popup.Revive();
  popup.Revive();
  EXPECT_EQ(saved().troopInfos, squad(3));
  EXPECT_EQ(saved().power, 945);
  EXPECT_EQ(DataManager::Gold(), 850);
}

TEST_F(PvpBattle, ASecondRewardForAChestOrForTheDoublingPaysNothing) {
  play("pref first_open_chest int 1\n pref key_mem_rm_ads int 2");
  boot(squad(1));
  enter();
  PVPUIVictory& victory = *mode().uiManager->victoryPanel;
  // The chests share out the prize of 4000 and the claim pays it once more, so the 1000 from boot
  // grows to 9000. A repeated call that paid would push the sum above that.
  victory.Active(4000);
  for (const Ref<PVPUIChestButton>& chest : victory.node().allBelow<PVPUIChestButton>()) {
    victory.OnOpenChest(*chest);
    victory.OnOpenChest(*chest);
  }
  victory.ClaimReward();
  victory.ClaimReward();
  EXPECT_EQ(DataManager::Gold(), 9000);
}

TEST_F(PvpBattle, OnceThePrizeIsDoubledContinueMovesUpIntoTheOffersPlaceUntilTheNextVictory) {
  play("pref first_open_chest int 1\n pref key_mem_rm_ads int 2");
  boot(squad(1));
  enter();
  PVPUIVictory& victory = *mode().uiManager->victoryPanel;
  const auto place = [](const char* name) { return playtest::Name(name).find()->get<Box>().position(); };
  victory.Active(4000);
  for (const Ref<PVPUIChestButton>& chest : victory.node().allBelow<PVPUIChestButton>()) victory.OnOpenChest(*chest);
  // Both places are read before the claim moves anything. If they were equal, the later
  // comparisons would prove nothing.
  const Vec2 offer = place("PVPUIVictory.rewardButton"), below = place("PVPUIVictory.continueButton");
  ASSERT_NE(offer, below);
  victory.ClaimReward();
  play("wait 0.5");
  EXPECT_EQ(place("PVPUIVictory.continueButton"), offer);
  // There is no wait after this call, so a new victory has to put the button back at once.
  victory.Active(4000);
  EXPECT_EQ(place("PVPUIVictory.continueButton"), below);
}

TEST_F(PvpBattle, ARivalWithoutTroopsGetsADefenderAndItsPower) {
  boot(squad(1));
  enter();
  mode().StartBattle({.userName = "Idle"});
  play("until 4 shown PVPBattle.targerTroops[0]\n expect text PVPBattleScreen.powerText 315");
}

// A generated opponent beside a player whose grid is full has more troops than tiles.
TEST_F(PvpBattle, AnOpponentIsShownAsItStandsOnTheGrid) {
  boot(squad(1));
  enter();
  mode().StartMatchMaking();
  // Of tiles 99, 100 and 101 only the first is on the grid. One troop counts, giving 315 and not
  // 945, in the search and in the battle alike.
  mode().uiManager->matchMakingUI->OnFoundTarget(
      {.userName = "Far", .battle = {0, {{1, 99}, {1, 100}, {1, 101}}, {{centerId, 1}}}});
  play(
      "expect text PVPUIMatchMaking.targetPower 315\n until 6 shown PVPBattleScreen\n wait 1\n"
      "expect text PVPBattleScreen.populationText 1\n expect text PVPBattleScreen.powerText 315");
}

TEST_F(PvpBattle, RepliesThatComeAfterTheModeIsLeftAreDropped) {
  boot(squad(8));
  enter();
  // Two requests are under way when the mode is left: the closed search and the ranking. Waiting
  // six seconds outlasts their delay of five, and isActive is static, so it can be read without a
  // ranking screen.
  play(R"(set web.delay 5
          tap PVPHomeScreen.findMatchBtn
          tap PVPUIMatchMaking.closeButton
          tap PVPHomeScreen.rankButton)");
  GameFlow::Instance()->BackToMainMenu();
  play("wait 6");
  EXPECT_FALSE(PVPUIRank::isActive);
  EXPECT_THAT(traced("log", "GetRevals 0"), IsEmpty());
}

TEST_F(PvpBattle, TheCameraFollowsADragOfTheGroundWithinItsBounds) {
  boot(squad(1));
  enter();
  const Ref<Camera> camera = Camera::main();
  // A drag that begins on a button must leave the camera where it is.
  play("press PVPHomeScreen.settingButton\n wait 0.1\n move 200,500\n wait 1\n release\n wait 0.1");
  EXPECT_EQ(camera->node().position(), Vec3());
  // Pulling the ground to the right moves the camera to the left, and three long pulls run it into
  // its bound. The large wheel turn then ends at 10, the smallest size.
  for (int drag = 0; drag < 3; ++drag) play("press 20,700\n wait 0.1\n move 520,700\n wait 1\n release\n wait 0.1");
  EXPECT_FLOAT_EQ(camera->node().position().x, -35.9375f);
  play("wheel 500\n wait 0.1");
  EXPECT_EQ(camera->size, 10);
}

TEST_F(PvpBattle, EachNotchOfTheWheelZoomsTheBaseByOneUnit) {
  boot(squad(1));
  enter();
  const Ref<Camera> camera = Camera::main();
  ASSERT_FLOAT_EQ(camera->size, 25);
  play("move 270,600\n wheel 3\n wait 0.1");
  EXPECT_NEAR(camera->size, 22, 1e-4);
  play("wheel -5\n wait 0.1");
  EXPECT_NEAR(camera->size, 27, 1e-4);
}

} // namespace
} // namespace brixo::ZAV::PVP
