/*
 * Plays whole matches from the menu to their result and checks how the clock, falls, offers,
 * pauses and stored progress act on each other. Scripts tap, wait and compare texts, while the C++
 * between them shortens the clock, kills teams or reads GameFlow's state. Results are checked
 * twice over, on the screen and in the stored preferences, because a win is stored before its
 * screen appears. Waits lean on one another, so a changed delay in one step shifts the ones after
 * it.
 */
#include "ArenaTest.h"
#include "engine/content/ContentReader.h"
#include "game/arena/CameraController.h"
#include "game/arena/level/AISpawner.h"
#include "game/arena/level/LevelContainerSO.h"
#include "game/arena/level/ModuleObject.h"
#include "game/arena/screen/IngameScreen.h"
#include "game/common/DataManager.h"
#include "game/common/SettingPopup.h"
#include "game/common/UIManager.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/shell/SDKManager.h"

namespace brixo::ZAV {
namespace {

using Match = ArenaTest;

TEST_F(Match, SurvivalWithAllThreeOffersTaken) {
  beginSurvival();
  setPowers(10, 1);
  // The warning counts down the last 5 seconds before the break, which comes with 01:00 left of
  // the two minutes.
  play("until 60 text IngameScreen.timeWarningText 5\nuntil 6 shown BreakTimeUI\nwait 2");
  play("expect text IngameScreen.timeText 01:00");
  watchAd("BreakTimeUI.rewardBtn");
  EXPECT_EQ(player().totalPower, 13);

  play("wait 30");
  kill(player());
  play("until 1.1 shown SecondChanceUI\nwait 2");
  watchAd("SecondChanceUI.reviveBtn");
  EXPECT_TRUE(player().isActive);
  EXPECT_EQ(player().totalPower, 2 * 13 + 13) << "twice its last power, and the units it left on the spot";

  // The win is stored as soon as the clock runs out, while the offer of more time is still open.
  // The same values after the extra time show that nothing is credited a second time.
  play("until 62 shown GetMoreTimeUI\nwait 2\nexpect pref game_res_lv_survival 2");
  watchAd("GetMoreTimeUI.getTimeBtn");
  play("expect text IngameScreen.timeText 00:44\nuntil 47 shown WinScreen\nwait 3");
  play("expect pref game_res_lv_survival 2\nexpect not stored game_res_lv_normal\nexpect pref game_res_gold 1000");
  for (const auto* event : {"gainpower", "secondchance", "moretime"}) {
    play(fmt::format("expect count event showgift_survival_{} 1", event));
  }
}

// The gold is stored at once, but its text stays at 0 until the win screen counts it up. The
// declined revive then leads to that win screen and not to a loss.
TEST_F(Match, AFallInTheExtraTimeNeitherUndoesTheWinNorPaysAgain) {
  beginSurvival();
  level().clock.timer = 0.05f;
  play("until 1 shown GetMoreTimeUI\nexpect pref game_res_gold 1000\nexpect text TopUI.goldText 0\nwait 2");
  watchAd("GetMoreTimeUI.getTimeBtn");
  kill(player());
  play("until 1.1 shown SecondChanceUI\nuntil 7 shown WinScreen\nwait 3\nexpect text TopUI.goldText 1000");
  play("expect pref game_res_gold 1000\nexpect pref game_res_lv_survival 2\nexpect pref win_count 1");
}

TEST_F(Match, ALostMatchCannotBeWonBehindTheLoseScreen) {
  beginSurvival();
  // The clock would reach the break 10 seconds on and its end after 70. The waits of 15 and 65
  // seconds behind the lose screen pass both points, so a clock that still decided anything would
  // show.
  level().clock.timer = 70;
  kill(player());
  play("until 1.1 shown SecondChanceUI\nwait 6.3\nexpect not shown LoseScreen\nuntil 0.4 shown LoseScreen\nwait 15");
  EXPECT_EQ(GameFlow::gameState, GameState::RUNNING) << "no break";
  play("wait 65\nexpect shown LoseScreen\nexpect not stored game_res_lv_survival\nexpect pref game_res_gold 500");
}

TEST_F(Match, ARevivedPlayerWinsWhenNoEnemyIsLeft) {
  beginLevel(1);
  kill(player());
  // With the only enemy gone while the player is down, the win has to wait for the revive.
  kill(enemy());
  play("until 1.1 shown SecondChanceUI\nwait 2");
  watchAd("SecondChanceUI.reviveBtn");
  play("until 1.5 shown WinScreen\nexpect pref game_res_lv_normal 2");
}

TEST_F(Match, ASecondFallLosesWithoutAnOffer) {
  beginLevel(1);
  kill(player());
  play("until 1.1 shown SecondChanceUI\nwait 2");
  watchAd("SecondChanceUI.reviveBtn");
  // Lets the grace of the first revive run out before the second fall.
  play(fmt::format("wait {}", PlayerController::reviveGrace));
  kill(player());
  play("until 1.1 shown LoseScreen");
}

TEST_F(Match, AFallDuringTheOfferOfMoreTimeCountsWhenPlayGoesOn) {
  beginSurvival();
  setPowers(2, 9);
  meet(player(), enemy());
  // The fight is already under way when the clock runs out, so its blow lands behind the offer.
  // The fall may not open a second prompt there, but must not be forgotten either.
  level().clock.timer = 0.05f;
  play("wait 4\nexpect shown GetMoreTimeUI\nexpect not shown SecondChanceUI");
  watchAd("GetMoreTimeUI.getTimeBtn");
  play("until 1.1 shown SecondChanceUI");
}

TEST_F(Match, AFallBehindTheSettingsCountsWhenTheyClose) {
  beginLevel(1);
  setPowers(2, 9);
  meet(player(), enemy());
  play("tap IngameScreen.settingBtn\nwait 4\nexpect not shown SecondChanceUI\ntap SettingPopup.close");
  play("until 1.1 shown SecondChanceUI");
}

TEST_F(Match, ADrawWithTheLastEnemyBehindTheSettingsIsWonAfterTheRevive) {
  beginLevel(1);
  setPowers(5, 5);
  meet(player(), enemy());
  play("tap IngameScreen.settingBtn\nwait 4");
  // Makes sure that both sides fell behind the popup, or the win below would prove nothing about a
  // draw.
  ASSERT_TRUE(player().hasFallen() && enemy().hasFallen());
  play("tap SettingPopup.close\nuntil 1.1 shown SecondChanceUI\nwait 2");
  watchAd("SecondChanceUI.reviveBtn");
  play("until 1.5 shown WinScreen\nexpect pref game_res_lv_normal 2");
}

// Closing the settings may only lift a pause they caused. Before the first touch the state has to
// stay READY with the clock at 02:00, and over the revive it has to stay PAUSE until the offer
// runs out into a loss.
TEST_F(Match, TheSettingsResumeOnlyAPauseOfTheirOwn) {
  const auto openAndClose = [] {
    auto settings = UIManager::Instance()->ShowPopup<SettingPopup>(PopupName::SETTING);
    settings->Pause(true);
    settings->Hide();
  };
  boot();
  play("tap MainScreen.playSurvivalBtn\nwait 1.5");
  openAndClose();
  EXPECT_EQ(GameFlow::gameState, GameState::READY) << "before the first touch";
  play("wait 2\nexpect text IngameScreen.timeText 02:00");

  play("tap IngameScreen.joystick");
  calm();
  kill(player());
  play("until 1.1 shown SecondChanceUI");
  openAndClose();
  EXPECT_EQ(GameFlow::gameState, GameState::PAUSE) << "over the revive";
  play("wait 8\nexpect shown LoseScreen\nexpect not stored game_res_lv_survival");
}

/// On a map without enemies only the clock can end the match, whichever way play stands still and goes on.
class AloneInSurvival : public ArenaTest {
protected:
  void SetUp() override {
    boot();
    const auto& maps = table<LevelContainerSO>("tables/Arena/Maps");
    for (int number = 1; number <= std::ssize(maps.modulesPath); ++number) {
      // Hides the starts in the modules themselves, which has to happen before the match is built
      // from them.
      for (const auto& start : maps.GetModuleObject(number).node().allBelow<AISpawner>()) start->node().hide();
    }
    begin("playSurvivalBtn");
    calm();
    ASSERT_TRUE(map().players.empty());
    play("wait 1\ntap IngameScreen.settingBtn\nwait 1\ntap SettingPopup.close\nwait 1");
    // Four seconds have passed, one of them behind the settings, so the clock has lost only 3 of
    // its 120.
    play("expect not shown GetMoreTimeUI\nexpect text IngameScreen.timeText 01:57");
    play("until 60 shown BreakTimeUI\nwait 2");
  }
  // Expects the break to be over and about a minute to be left. The extra time reads 00:44 right
  // after the ad and 00:00 after 44 more seconds, and only then comes the win.
  void surviveTheRest() {
    play("wait 1\nexpect not shown GetMoreTimeUI\nexpect not shown WinScreen");
    play("until 61 shown GetMoreTimeUI\nwait 2");
    EXPECT_EQ(level().clock.timer, 0);
    watchAd("GetMoreTimeUI.getTimeBtn");
    play("expect text IngameScreen.timeText 00:44\nwait 44\nexpect not shown WinScreen");
    play("expect text IngameScreen.timeText 00:00\nuntil 2 shown WinScreen\nexpect pref game_res_lv_survival 2");
  }
};

TEST_F(AloneInSurvival, TakingTheBreakLeavesTheClockToEndIt) {
  watchAd("BreakTimeUI.rewardBtn");
  surviveTheRest();
}

TEST_F(AloneInSurvival, ClosingTheBreakLeavesTheClockToEndIt) {
  play("tap BreakTimeUI.closeBtn\nuntil 10 shown SandboxAd.closeBtn\ntap SandboxAd.closeBtn\nwait 0.5");
  surviveTheRest();
}

// Survival does not end when its teams are beaten: play is held and more time is offered for 6
// seconds. Left unanswered, the offer turns into the win.
TEST_F(Match, BeatingEverySurvivalEnemyPutsTheMatchOnHold) {
  beginSurvival();
  for (const auto& team : map().players) kill(*team);
  EXPECT_EQ(GameFlow::gameState, GameState::READY);
  play("expect text GetMoreTimeUI.timeText 6\nwait 6.4\nexpect shown GetMoreTimeUI\nuntil 0.2 shown WinScreen");
}

TEST_F(Match, TheOldMapDecidesNothingDuringTheFade) {
  boot();
  play("tap MainScreen.playCampaignBtn");
  // These are still the teams of the menu's demo, whose end must not count as a win of the level
  // that is loading.
  for (const auto& team : map().players) team->OnDead();
  play("wait 3\nexpect shown IngameScreen.startObj\nexpect not stored game_res_lv_normal");
}

TEST_F(Match, LeavingDropsTheResultAndRestartsTheDemo) {
  beginLevel(1);
  // Takes the player away from the middle, so that the camera has to find its way back to the
  // menu's view.
  put(player(), {15, -20});
  play("wait 1");
  kill(player());
  AIManager::Instance()->start = true;
  GameFlow::Instance()->BackToMainMenu();
  play("wait 3\nexpect shown MainScreen");
  EXPECT_EQ(GameFlow::gameState, GameState::LOBBY);
  EXPECT_EQ(CameraController::Instance()->GetBounds().centre(), (Vec2{0, 1}));
  // A demo that is really running goes on deciding, so the same team has to take up the hunt and
  // drop it again several times, not just once.
  for (int round = 0; round < 4; ++round) {
    const auto isHunting = [] { return enemy(1).currentState == &enemy(1).huntState; };
    ASSERT_TRUE(session.until(40, isHunting));
    ASSERT_TRUE(session.until(40, [&] { return !isHunting(); }));
  }
}

TEST_F(Match, TheDemoKeepsATeamInViewMostOfTheTime) {
  boot();
  const auto isInView = [](const auto& team) {
    return team->isActive && CameraController::Instance()->CheckVisibleOnCamera(team->contactBound);
  };
  int seconds = 0;
  for (int i = 0; i < 300; ++i) {
    play("wait 1");
    // Adds 1 for a second in which at least one living team is in view; more than 200 of 300 are
    // asked for.
    seconds += std::ranges::any_of(level().allPlayer, isInView);
  }
  EXPECT_GT(seconds, 200);
}

TEST_F(Match, ModulesWithTooFewStartsPlayWithThoseTheyHave) {
  boot();
  const auto& maps = table<LevelContainerSO>("tables/Arena/Maps");
  for (int number = 1; number <= std::ssize(maps.modulesPath); ++number) {
    const auto starts = maps.GetModuleObject(number).node().allBelow<AISpawner>();
    // Starts at 1, so each module keeps its first start. The demo then gets a single team and a
    // survival map four.
    for (size_t i = 1; i < starts.size(); ++i) starts[i]->node().hide();
  }
  GameFlow::Instance()->BackToMainMenu();
  play("wait 10");
  EXPECT_EQ(level().allPlayer.size(), 1u) << "the demo";

  begin("playSurvivalBtn");
  EXPECT_EQ(map().players.size(), 4u);
  play("wait 6");
  for (const auto& team : map().players) team->OnDead();
  play("expect shown GetMoreTimeUI");
}

// Raising the signal again brings the banner back, but a second set-up would show as a doubled
// play_campaign event or as another LoadData in the log.
TEST_F(Match, ASecondHandOverAsksForTheBannerAndSetsNothingUpAgain) {
  boot();
  AdsHelper::Instance().hideBanner();
  play("wait 1\nexpect not shown SandboxBanner\nmark");
  SDKManager::CBFinishShowLanAge.raise(0);
  play("until 3 shown SandboxBanner");
  play("tap MainScreen.playCampaignBtn\nexpect count event play_campaign 1\nexpect not seen log LoadData");
}

TEST_F(Match, ANewMapShowsNothingOfTheOldTeams) {
  beginLevel(3);
  put(enemy(0), {-20, 0});
  play("wait 0.1\nexpect shown LeaderBoardElement\nexpect shown ArrowNav");
  GameFlow::Instance()->StartGame(GameMode::CAMPAIGN);
  play("until 1 shown IngameScreen.startObj\nwait 1\nexpect not shown ArrowNav");
  // Among::All takes in hidden rows as well, so rows kept from the old map are examined and not
  // skipped.
  for (const auto& row : IngameScreen::inScene().node().allBelow<LeaderBoardElement>(Among::All)) {
    EXPECT_FALSE(row->node().isShown());
  }
}

// Escape sequences go as a whole, not just their first character, while joining marks and
// zero-width characters stay. A name with nothing left falls back to the record's Al, and a long
// one is cut to 14 characters.
TEST_F(Match, TheSignedInNameIsDrawnWithoutItsControlCharacters) {
  const struct {
    std::string_view signedIn, shown;
  } cases[] = {
      {"\x1B[31mMa\nko\x1B[0m\a", "Mako"},
      {"Ren\u200B\u0301\u0085e", "Ren\u200B\u0301e"},
      {"\n\t\x1B[1m", "Al"},
      {"Bartholomew Maximilian\x1B[0m", "Bartholomew Ma"},
  };
  boot();
  for (const auto& [signedIn, shown] : cases) {
    prefs().setText("zav_user_data", R"({"userName":"Al"})");
    DataManager::Instance()->LoadData();
    // Written after LoadData, so the name has to be picked up when the match begins.
    prefs().setText("GameUserName", std::string(signedIn));
    begin("playSurvivalBtn");
    play(fmt::format("expect text IngameScreen.inputName '{}'", shown));
    EXPECT_EQ(player().playerName, shown) << signedIn;
    play("tap IngameScreen.settingBtn\nwait 0.5\ntap SettingPopup.homeButton\nuntil 10 shown MainScreen\nwait 1");
  }
  // Without a record, loading itself has to take the signed-in name, cleaned in the same way.
  prefs().setText("zav_user_data", "");
  prefs().setText("GameUserName", "\x1B]0;x\aZo\x1B[2K\r\u0308e");
  DataManager::Instance()->LoadData();
  EXPECT_EQ(DataManager::Instance()->userDataObj.userName, "Zo\u0308e") << "a first record";
}

// Arrows are numbered by distance and not by enemy. Enemy 1 at 5 units is in view and needs none,
// enemy 0 at 20 gets the second arrow, and enemy 2 at 30 is the farthest and goes without.
TEST_F(Match, ArrowsPointAtAllButTheFarthest) {
  beginLevel(3);
  put(enemy(0), {-20, 0});
  put(enemy(1), {5, 0});
  put(enemy(2), {0, 30});
  play("wait 0.1\nexpect not shown PlayerNavigation.arrows[0]\nexpect not shown PlayerNavigation.arrows[2]");
  play(fmt::format("expect text PlayerNavigation.arrows[1] '{}'", enemy(0).playerName));
}

} // namespace
} // namespace brixo::ZAV
