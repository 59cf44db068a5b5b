/*
 * Plays small levels written in the tests and checks what a drop sets off: fights, captured
 * towers, moving rooms, keys, victory and defeat. Most tests call drop() and let game time pass;
 * those about dragging send real presses through the script. Health serves as the record of what
 * ran, since each content changes it by a known amount. The last group stops one long level at
 * many moments and looks for anything left over.
 */
#include "TowerTest.h"
#include "game/tower/TowerCamera.h"
#include "game/tower/contents/RequireObject.h"
#include "game/tower/fighters/EnemyCharacter.h"
#include "game/tower/ui/XTIngameUI.h"
#include "playtest/Name.h"
#include "sdk/shell/SDKManager.h"

namespace brixo::Treasure {

namespace {

using namespace testing;
using TowerPlay = TowerTest;

TEST_F(TowerPlay, ATowerThatEndsInAChainIsCapturedOnce) {
  // One drop runs all three, as the last two follow by themselves: 5 goes to 6, 7 and 6.
  const std::string chain = tower({room({guardian(1), potion(1, true), trap(1, true)})});
  load(5, {chain, chain});
  drop(1, 0);
  play("wait 6");
  // Tower 0 is the hero's own, so capturing tower 1 moves the index to 2.
  EXPECT_EQ(game().currentLevel->indexTower, 2);
  EXPECT_FALSE(game().isFinished);
  drop(2, 0);
  play("wait 10\nexpect count event _win 1\nexpect pref KS 2\nexpect pref game_res_gold 410");

  load(5, {chain}, true);
  drop(1, 0);
  play("until 25 shown XTWinUI\nexpect count sound Charge_Start 1\nexpect count sound BossDie 2");
  // The chain leaves 6 and the boss adds the last 1.
  EXPECT_EQ(hero().healthPoint(), 7);
}

TEST_F(TowerPlay, ATowerEmptiedAheadOfItsTurnFallsWhenItsTurnComes) {
  const std::string one = tower({room({potion(1)})});
  load(5, {one, one, one});
  // Tower 2 is emptied first, yet the index stays at 1 until tower 1 is empty too. Then it passes
  // both and stops at 3, which still has a potion, so the level is not finished.
  drop(2, 0);
  waitForTurn();
  EXPECT_EQ(game().currentLevel->indexTower, 1);
  drop(1, 0);
  EXPECT_EQ(game().currentLevel->indexTower, 3);
  EXPECT_FALSE(game().isFinished);
}

TEST_F(TowerPlay, AnEmptiedRoomGoesOverToTheHerosTowerOnceHeHasLeftIt) {
  load(5, {tower({room({potion(1)}), room({potion(1)}), room({potion(1)})})});
  // This is a copy of the list, because the towers' own lists change as rooms move.
  const auto rooms = game().currentLevel->target->castleRooms;
  drop(1, 0);
  play("wait 1");
  // The room is empty but the hero still stands in it, so it must stay.
  EXPECT_TRUE(rooms[0]->isRunning());
  drop(1, 2);
  play("wait 1");
  EXPECT_FALSE(rooms[0]->isRunning());
  // With the lowest room gone, the middle one sinks to the first floor at 1.1 and the hero's room
  // to the second at 2.05. The hero's tower grows to two rooms.
  EXPECT_FLOAT_EQ(inLevel(rooms[1]->node().position()).y, 1.1f);
  EXPECT_FLOAT_EQ(inLevel(hero().node().position()).y, 2.05f - CastleRoom::floorDepth);
  EXPECT_THAT(game().currentLevel->current->castleRooms, SizeIs(2));
}

TEST_F(TowerPlay, AGirlSetFreeMovesIntoTheHerosTowerAsHerRoomGoes) {
  load(5, {tower({room({potion(1), girl()}), room({potion(1)})})});
  // She is looked up before her room goes; the handle shows later whether she outlived it.
  const Ref<RequireObject> rescued = game().currentLevel->target->node().findBelow<RequireObject>();
  drop(1, 0);
  play("wait 3");
  drop(1, 1);
  play("wait 1");
  ASSERT_TRUE(rescued);
  EXPECT_TRUE(rescued->node().isShownInScene());
  EXPECT_EQ(rescued->node().findAbove<CastleTower>(), game().currentLevel->towers.front());
}

TEST_F(TowerPlay, ADefeatIsFinal) {
  // 5 rises to 6, and the trap of 6 brings it to 0. The potion of 50 would follow by itself, but
  // neither it nor a direct SetHealth may bring the hero back.
  load(5, {tower({room({potion(1), trap(6, true), potion(50, true)})})});
  drop(1, 0);
  play("wait 1.5");
  hero().SetHealth(9);
  EXPECT_EQ(hero().healthPoint(), 0);
  EXPECT_EQ(game().gameState(), State::READY);
  play("wait 4\nexpect shown XTLoseUI\nexpect count event _lose 1\nexpect not seen event _win");
}

TEST_F(TowerPlay, TheHerosNumberCountsOverThreeQuartersOfASecondAndTheLastCountWritesLast) {
  load(5, {tower({room({potion(1)})})});
  const playtest::Name number("Raida.hpText");
  std::vector<int> shown;
  hero().SetHealth(21);
  // The caption is read before each frame runs, so the first entry is the old 5, and index 45
  // means 45 frames, or 0.75 seconds at 60 frames a second.
  for (int frame = 0; frame < 50; ++frame, session.frame()) shown.push_back(std::stoi(number.caption().value()));
  EXPECT_EQ(shown.front(), 5);
  EXPECT_TRUE(std::ranges::is_sorted(shown));
  EXPECT_EQ(std::ranges::find(shown, 21) - shown.begin(), 45);

  // Two counts start in the same frame. The text must end at 12, the later one, and not at 30.
  hero().SetHealth(30);
  hero().SetHealth(12);
  play("wait 1\nexpect text Raida.hpText 12");

  // A negative number is stored as 0 and ends play at once, before the caption has finished
  // counting.
  hero().SetHealth(-5);
  EXPECT_EQ(hero().healthPoint(), 0);
  EXPECT_EQ(game().gameState(), State::READY);
  play("wait 0.5\nexpect not text Raida.hpText \"\"\nwait 0.3\nexpect text Raida.hpText \"\"");
}

TEST_F(TowerPlay, AKeyOpensItsRoomAtOnceAndWhatFollowsItWaitsForAnotherDrop) {
  const std::string key = R"({"name": "KeyA", "template": "Tower/Contents/Key"})";
  const std::string locked =
      R"({"template": "Tower/Rooms/Keep", "CastleRoom": {"key": "KeyA"}, "children": [)" + potion(2) + "]}";
  load(5, {tower({room({key, guardian(1)}), locked})});
  const auto rooms = game().currentLevel->target->castleRooms;
  EXPECT_FALSE(rooms[1]->IsValid());
  // The drop on the locked room must change nothing, or the potion would make 7.
  drop(1, 1);
  EXPECT_EQ(hero().healthPoint(), 5) << "a locked room takes no drop";
  drop(1, 0);
  // No frame passes between the drop and this check, so the key has to work within the call.
  EXPECT_TRUE(rooms[1]->IsValid());
  play("wait 0.6\nexpect not shown KeyItem");
  EXPECT_EQ(hero().healthPoint(), 5);
  // The guardian does not follow the key by itself; this second drop starts the fight that turns 5
  // into 6.
  drop(1, 0);
  play("wait 3");
  EXPECT_EQ(hero().healthPoint(), 6);
}

TEST_F(TowerPlay, AHouseKeepsItsRoomsWhereTheyStand) {
  enter();
  // Doubled braces are literal ones for fmt; the two single pairs take the potions.
  constexpr auto form = R"({{"HouseLevel": {{"healthStart": 5}}, "children": [{{
    "template": "Tower/Towers/House", "HouseTower": {{"startRoom": "Start"}}, "children": [
      {{"name": "Start", "template": "Tower/Rooms/Parlour", "position": [-0.85, 1.1]}},
      {{"template": "Tower/Rooms/Parlour", "position": [0.85, 1.1], "children": [{}]}},
      {{"template": "Tower/Rooms/Parlour", "position": [-0.85, 2.05], "children": [{}]}}]}}]}})";
  LevelContainerSO house;
  house.levels = {build(fmt::format(form, potion(1), potion(2))).get<CastleLevel>()};
  game().levelContainer = &house;
  // load() is not used here, because it waits for the hero's turn and would hide a preview.
  game().LoadLevel();
  EXPECT_TRUE(game().canDrag()) << "no preview";
  const auto rooms = game().currentLevel->current->castleRooms;
  // The rooms stand in the hero's own tower, hence index 0. The potions make 5 into 6 and then 8.
  drop(0, 1);
  drop(0, 2);
  play("wait 2");
  EXPECT_EQ(rooms[1]->node().localPosition(), Vec3(0.85f, 1.1f, 0));
  EXPECT_TRUE(rooms[1]->node().isShown());
  EXPECT_EQ(rooms[1]->node().localScale(), Vec3::all(1));
  EXPECT_THAT(game().currentLevel->current->node().allBelow<CastleRoom>(), SizeIs(3)) << "nor does it grow";
  play("until 3 shown XTWinUI\nexpect count event _win 1");
  EXPECT_EQ(hero().healthPoint(), 8);
}

TEST_F(TowerPlay, ARoomIgnoresADropWhileItsContentRuns) {
  load(50, {tower({room({guardian(4), guardian(8)})})});
  // The second drop comes while the first fight runs. Had it counted, the guardian of 8 would fall
  // too and give 62 instead of 54; he remains, so the room stays valid.
  drop(1, 0);
  drop(1, 0);
  play("wait 5");
  EXPECT_EQ(hero().healthPoint(), 54);
  EXPECT_TRUE(game().currentLevel->target->castleRooms[0]->IsValid());
}

TEST_F(TowerPlay, TheHeroStaysInARoomUntilWhatHeMetThereIsDone) {
  load(5, {tower({room({trap(1), potion(3, true), potion(2, true)}), room({guardian(1)})})});
  const auto rooms = game().currentLevel->target->castleRooms;
  // Kept as text because the same drag is made twice: once while the lower room is busy, where it
  // must fail, and once after it.
  const std::string toUpper = "press Raida\nmove CastleLevel.target.castleRooms[1]\nwait 0.05\nrelease\nwait 0.05\n";
  play("press Raida\nmove CastleLevel.target.castleRooms[0]\nwait 0.05\nrelease\nwait 0.1\n" + toUpper);
  EXPECT_TRUE(hero().CheckCurrentRoom(*rooms[0]));
  waitForTurn();
  play(toUpper + "wait 5");
  EXPECT_TRUE(hero().CheckCurrentRoom(*rooms[1]));
  // 5 - 1 + 3 + 2 is 9 from the lower room, and the guardian above adds 1.
  EXPECT_EQ(hero().healthPoint(), 10);
}

TEST_F(TowerPlay, AChangeOfWeaponAtAnyMomentOfAFightLeavesTheHeroFreeAndTheGuardianGone) {
  for (float moment = 0; moment < 1.6f; moment += 0.1f) {
    SCOPED_TRACE(moment);
    load(5, {tower({room({guardian(4)}), room({potion(1)})})});
    drop(1, 0);
    // The moment is counted from when the game becomes active, so that the steps sweep through the
    // fight itself.
    session.until(5, [] { return game().isActive; });
    session.wait(moment);
    hero().ChangeCharacter(WeaponType::SPEAR);
    hero().ChangeCharacter(WeaponType::UNARM);
    play("wait 4\nexpect not shown EnemyCharacter\nexpect text Raida.hpText 9");
    EXPECT_TRUE(game().canDrag());
    // Going back to UNARM changes the character but leaves the chosen weapon recorded.
    EXPECT_EQ(hero().currentWeapon, WeaponType::SPEAR);
  }
}

TEST_F(TowerPlay, ADragEndsInTheLastRoomPassedOrBackHome) {
  load(5, {tower({room({potion(1)}), room({potion(2)})})});
  const Vec2 home = hero().node().position().xy();
  play("press 270,200\nmove CastleRoom[0]\nwait 0.1\nrelease\nwait 0.1");
  EXPECT_EQ(hero().healthPoint(), 5) << "a press beside him picks nothing up";

  // The point is worked out once and used again, which holds because each failed drag brings him
  // back home.
  const std::string lift = "press " + heroOnScreen() + "\nwait 0.1\n";
  play(lift + "move 270,200\nwait 0.1\nrelease\nwait 0.1");
  EXPECT_LT(distance(hero().node().position().xy(), home), 0.001f) << "let go over no room, he goes home";

  play(lift + "move CastleRoom[0]\nwait 0.1");
  hero().ChangeCharacter(WeaponType::AXE);
  play("wait 1\nrelease\nwait 0.1");
  EXPECT_LT(distance(hero().node().position().xy(), home), 0.001f) << "a pose cancels the drag";
  EXPECT_EQ(hero().healthPoint(), 5);

  // He is let go over no room, yet he enters room 1, the last one passed, and its potion makes 5
  // into 7.
  play(lift + "move CastleRoom[1]\nwait 0.1\nmove 270,200\nwait 0.1\nrelease\nwait 0.1");
  EXPECT_EQ(hero().healthPoint(), 7);
}

TEST_F(TowerPlay, AnAdOrAPopupKeepsAPressFromTheHeroButTheTowersOwnScreensDoNot) {
  load(5, {tower({room({potion(1)}), room({potion(2)})})});
  const std::string drag =
      "press " + heroOnScreen() + "\nwait 0.1\nmove " + roomOnScreen(1, 0) + "\nwait 0.1\nrelease\nwait 0.1\n";
  // The drag is tried while the ad covers the screen. A press that got through would drink the
  // potion and give 6.
  play("wait 12\ntap XTIngameUI.powerx2Button\nuntil 3 shown SandboxAd\n" + drag);
  EXPECT_EQ(hero().healthPoint(), 5);
  play("until 8 shown SandboxAd.rewardMark\ntap SandboxAd.closeBtn\nwait 3");

  SDKManager::Instance().showPopupNotConnection("Offline", "No network");
  play("wait 1\n" + drag + "wait 1");
  // The drag's release may itself have answered the popup.
  if (playtest::Name("PopupNoConnectionCtr.okBtn").isShown()) play("tap PopupNoConnectionCtr.okBtn\nwait 1");
  // The ad's reward doubles 5 to 10. A drag that got past the popup would have added a potion.
  EXPECT_EQ(hero().healthPoint(), 10);

  // This blocker fills the screen but hangs below the tower's own screens, so the press must still
  // reach the hero, and 10 becomes 11.
  addToScreens(R"({"Box": {"anchor": "fill"}, "Blocker": {}})");
  play(drag);
  EXPECT_EQ(hero().healthPoint(), 11);
}

TEST_F(TowerPlay, ASkipPaidForAfterTheVictoryLeavesTheNextLevelAsItIs) {
  enter();
  play("wait 12");
  load(5, {tower({room({trap(1), potion(1, true)})})});
  drop(1, 0);
  // The skip is asked for while the dropped content still runs, so the victory comes before the ad
  // has paid. One victory takes the stored number from 1 to 2; a skip that counted as well would
  // make it 3.
  game().uiManager->ingameUI->Skip();
  play("until 3 shown SandboxAd\nuntil 8 shown SandboxAd.rewardMark\nwait 3\ntap SandboxAd.closeBtn\nwait 1");
  play("expect shown XTWinUI\nexpect count event _win 1\nexpect not seen event play_tower\nexpect pref KS 2");
}

TEST_F(TowerPlay, TheHerosOwnTowerCanGainTheRoomThatItLoses) {
  load(5, {tower({room({potion(1)})}), tower({room({potion(1)}), room({potion(1)})})});
  drop(1, 0);
  CastleTower& own = *game().currentLevel->current;
  // Remembered before the second drop, so that the room can be recognised in the list afterwards.
  const Ref<CastleRoom> left = own.castleRooms.at(0);
  drop(2, 0);
  // Called directly, so the rooms are settled within one call. The remembered room must end up
  // last and hidden, behind another room.
  own.CheckRooms();
  EXPECT_THAT(own.castleRooms, ElementsAre(Ne(left), left));
  EXPECT_FALSE(left->node().isShown());
}

TEST_F(TowerPlay, ASmashOutsideATowerIsOnlyHeard) {
  load(5, {tower({room({potion(1)})})});
  // Hung directly below the game, the hero has no tower above him. The smash must then neither
  // move him nor add or remove a tower.
  hero().node().setParent(game().node());
  hero().characterTower->BumEvent();
  play("wait 0.1\nexpect count sound Expl 1");
  EXPECT_EQ(hero().node().parent(), &game().node());
  EXPECT_THAT(game().node().allBelow<CastleTower>(), SizeIs(2));
}

/// One drop runs every kind of sequence in turn, and ends in the boss fight and the victory.
class TowerInterruptions : public TowerTest {
protected:
  // Seconds from the drop, long enough to reach past the victory.
  static constexpr float wholeLevel = 21;

  void playFor(float seconds) {
    // The numbers run 5, 7, 6, 9, then the chest and the boss.
    load(5, {tower({room({guardian(2), trap(1, true), potion(3, true), chest()})})}, true);
    drop(1, 0);
    session.wait(seconds);
  }
};

TEST_F(TowerInterruptions, ANewLevelInheritsNothing) {
  for (float moment = 0; moment < wholeLevel; moment += 0.23f) {
    SCOPED_TRACE(moment);
    playFor(moment);
    game().LoadLevel();
    // The mark comes right after the new level is loaded, so a sound or event traced later can
    // only come from there on.
    play("mark\nwait 0.9");
    EXPECT_EQ(game().cameraHandle->node().position(), Vec3(0, 2.5f, -10));
    // 3.6 seconds after loading, the preview must still hold the game back; a leftover from the
    // old level could have started play early.
    play("wait 2.7");
    EXPECT_EQ(game().gameState(), State::READY) << "the preview is not over";
    play("wait 2\nexpect text Raida.hpText 5\nexpect shown XTChooseWeaponUI\nexpect not seen event tower_level");
    EXPECT_THAT(traced("sound"), IsEmpty());
    EXPECT_TRUE(game().canDrag());
    EXPECT_EQ(game().cameraHandle->mainCamera->size, 4);
    EXPECT_EQ(hero().node().localScale(), Vec3::all(1));
    EXPECT_NEAR(inLevel(hero().node().position()).x, -1, 0.001f);
    EXPECT_EQ(hero().characterTower->skeletonAnimation->clipOn(1)->name, "Idle");
  }
  // The number starts at 1 and rises with each victory, so this fails if the sweep stops too soon
  // to test the time after one.
  EXPECT_GT(TreasureAdventure::level, 2) << "the moments reach past the victory";
}

TEST_F(TowerInterruptions, TheWayBackLeavesNothingBehind) {
  enter();
  for (float moment = 0; moment < wholeLevel; moment += 0.7f) {
    SCOPED_TRACE(moment);
    playFor(moment);
    game().BackToMainGame();
    play("until 1 shown MainScreen\nwait 0.1\nmark\nwait 3\nexpect not seen event tower");
    EXPECT_THAT(traced("sound", "subgame"), IsEmpty());
    EXPECT_FALSE(scene().find<TreasureAdventure>());
    // load() enters the mode only when the session has not started, so the next pass needs this.
    enter();
  }
}

TEST_F(TowerInterruptions, AnIntroThatIsLeftLoadsNoLevel) {
  // Replaces the 1 written by SetUp, so that the intro plays. Leaving it early must keep the 0,
  // and the next pass then meets the intro again.
  play("pref first_play_hx int 0");
  for (const float moment : {0.f, 4.f, 5.5f, 7.3f, 7.6f, 8.2f, 8.8f}) {
    SCOPED_TRACE(moment);
    enter();
    session.wait(moment);
    game().BackToMainGame();
    play("wait 4\nexpect shown MainScreen\nexpect not seen event play_tower\nexpect pref first_play_hx 0");
  }
}

} // namespace

} // namespace brixo::Treasure
