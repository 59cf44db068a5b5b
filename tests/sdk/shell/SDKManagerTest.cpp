/*
 * Plays short scripted sessions of the app and checks what the player, the log, the traced events
 * and the stored preferences show afterwards. Settings that the start has to find are played
 * before it; waits, pauses, taps and clock jumps then move the session on. Limits in time are
 * mostly tested from both sides, with one check shortly before the limit and one shortly after it.
 */
#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "sdk/promo/MoreGameStore.h"
#include "sdk/shell/SDKManager.h"
#include "sdk/shell/UpdateCheck.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

class SDKManagerTest : public AppTest {
protected:
  SDKManagerTest() { play("pref cf_open_ad_showat int 0"); }
  static SDKManager& sdk() { return SDKManager::Instance(); }
  // Ends with a mark, so that later checks of the log and of traced events count just what the
  // test itself causes.
  void startPastTheSplash() { play("start\nwait 0.1\nuntil 7 not shown SplashLoadingCtr\nmark"); }
  void startAsOldHand(int splashTime) {
    play("pref mem_gl_count_play int 5\npref time_splash_scr int " + std::to_string(splashTime) + "\nstart");
  }

  /// For each time that the game was told to begin, whether its scene was there.
  std::vector<bool> beginnings;
  // Adds one entry per call, so ElementsAre(true) proves both that the game began once and that
  // its scene was there. Declared after beginnings, it is destroyed before the list that its
  // callback writes to.
  Subscription listener =
      SDKManager::CBFinishShowLanAge.subscribe([this](int) { beginnings.push_back(scene().top().childCount() > 1); });
};

TEST_F(SDKManagerTest, TheBarFillsOverTheSplashTimeAndTheGameBeginsOnce) {
  startAsOldHand(5);
  play("wait 0.8\nexpect not seen log 'splash loading 0'\nwait 1.7\nexpect seen log 'splash loading 0'");
  // About 2.5 of the 5 seconds have gone and the bar reads 60 %, so it does not run evenly with
  // time. 85 % falls at 4.25 seconds, between the last look at about 3.7 and the deadline at 4.7.
  play("wait 0.02\nexpect text SplashLoadingCtr.txtFill 60%\nwait 1");
  EXPECT_TRUE(beginnings.empty());
  play("wait 0.2\nexpect shown SplashLoadingCtr\nuntil 1 not shown SplashLoadingCtr");
  EXPECT_THAT(beginnings, ElementsAre(true));
}

TEST_F(SDKManagerTest, WithoutASplashTheGameStillLoadsAndThenBegins) {
  startAsOldHand(0);
  play("wait 0.02\nexpect seen engine-event game_2_finishloading\nexpect not shown SplashLoadingCtr\nwait 0.1");
  EXPECT_THAT(beginnings, ElementsAre(true));
}

TEST_F(SDKManagerTest, ASplashCutShortBeforeTheLoadStillLoadsTheGame) {
  startAsOldHand(30);
  play("wait 1.5\nexpect not seen log 'splash loading 0'");
  // 1.5 seconds have already passed, more than the new length of 1, and the load has not begun. It
  // must still come instead of being skipped with the rest of the splash.
  sdk().updateTimeSplash(1);
  play("until 1.2 not shown SplashLoadingCtr");
  EXPECT_THAT(beginnings, ElementsAre(true));
}

// Holds the stored splash time and a script for after the start, so the oversized value can come
// from storage or from the remote settings.
class LongSplash : public SDKManagerTest, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(LongSplash, IsCutToTenSeconds) {
  startAsOldHand(GetParam().first);
  // In the second case a 5 second splash would be gone by 6.5 seconds, so seeing it then shows
  // that the remote value took over.
  play(GetParam().second);
  // The bar allows the game scene in at 85 % of the time, and the splash goes as soon as the scene is there.
  play(
      "wait 6\n expect shown SplashLoadingCtr\n until 4 not shown SplashLoadingCtr\n"
      "expect seen log 'time_splash_scr=2147483647 is more than the 10 seconds that a splash may last'");
  EXPECT_THAT(beginnings, ElementsAre(true));
}

INSTANTIATE_TEST_SUITE_P(, LongSplash,
                         testing::Values(std::pair(2147483647, ""),
                                         std::pair(5, "remote time_splash_scr 2147483647\n wait 0.5")));

TEST_F(SDKManagerTest, AnAdClickBlocksTheAppOpenAdForAMomentOrUntilTheReturn) {
  startPastTheSplash();
  const auto allowedAfter = [&](std::string_view script) {
    play(script);
    return isAlowShowAppOpenAd;
  };
  // A click that opens nothing blocks for about 2.5 seconds: still blocked at 2.4, free at 2.6.
  sdk().onClickAd();
  EXPECT_FALSE(allowedAfter("wait 2.4"));
  EXPECT_TRUE(allowedAfter("wait 0.2"));
  sdk().onClickAd();
  // The pause comes before those 2.5 seconds are over, so the click counts as having opened a
  // link. The block then outlasts the return by a moment, and the single "not openLink" line is
  // the first click's.
  EXPECT_FALSE(allowedAfter("wait 2.4\npause\nexpect seen log 'corvelkit: sdkmanager ad click openLink'"));
  EXPECT_FALSE(allowedAfter("wait 1\nresume\nexpect seen log 'corvelkit: sdkmanager ad click return'"));
  EXPECT_TRUE(allowedAfter("wait 0.4\nexpect count log 'corvelkit: sdkmanager ad click but not openLink' 1"));
  play("expect seen log 'corvelkit: sdkmanager set allow openad after open link'");
}

TEST_F(SDKManagerTest, TheWaitBeforeAnAdEndsByItselfOrAtAPause) {
  startPastTheSplash();
  Node& overlay = scene().createNode("Wait");
  waitOverlays().obWaitAd = overlay;
  // Each round asks for the overlay anew, because the round before may have left it hidden.
  for (const auto& [script, shown] : {std::pair("wait 1", true), {"wait 1.1", false}, {"pause", false}}) {
    sdk().showWait4ShowFull();
    play(script);
    EXPECT_EQ(overlay.isShown(), shown) << script;
  }
}

TEST_F(SDKManagerTest, ALevelPlayIsTimedAndNamed) {
  startPastTheSplash();
  sdk().onPlayGame(7, Myapi::LevelPassStatus::PlayAgain, "menu", "io", Myapi::TypeDif::Hard);
  // Stored as 3, since just whole seconds count.
  play("wait 3.5");
  sdk().onEndGame(Myapi::LevelPassStatus::WinAgain, "end");
  play("expect pref mem_tot_tim_gpla 3\nexpect pref mem_status_play 0");
  EXPECT_THAT(traced("event", "level_"),
              ElementsAre("level_io_007_play", "level_io_007_playagain", "level_io_007_win", "level_io_007_winagain"));
}

TEST_F(SDKManagerTest, BadStoredGamesAreSkippedAndTheRestPrefetched) {
  // Records are separated by ;; and the one before this has play:x where a number belongs. It is
  // dropped alone, and saving writes back just this one.
  const std::string good =
      "name:B,icon:http://m.sandbox.test/b.png,gid:b,play:1,stic:0,ads:http://m.sandbox.test/b.txt";
  sandbox().setRemote("cf_more_game_android", "");
  play("pref my_more_game_data_mem text 'name:A,icon:i,gid:a,play:x,stic:0,ads:;;" + good + "'\nstart\nwait 0.5");
  play("expect seen http b.png\nexpect seen http b.txt\nexpect seen java ShowconsentCMP");
  moreGameStore().saveMoreGame();
  EXPECT_EQ(prefs().getText("my_more_game_data_mem"), good);
}

TEST_F(SDKManagerTest, AScreenshotComesAtTheEndOfTheFrame) {
  startPastTheSplash();
  int width = 0;
  sdk().Screenshot([&](const Bitmap& shot) { width = shot.width; });
  EXPECT_EQ(width, 0);
  // The callback runs within this frame, while the width it refers to is still alive.
  session.frame();
  EXPECT_EQ(width, 540);
}

TEST_F(SDKManagerTest, TheRatePopupComesAtListedLevelsUntilThePlayerRates) {
  play("pref mem_lv_showrate text 4,22");
  startPastTheSplash();
  // 2, 41 and 221 share digits with "4,22", so the entries must be compared as whole numbers and
  // not as pieces of text.
  for (const int level : {2, 4, 22, 41, 221}) EXPECT_EQ(sdk().isShowRate(level), level == 4 || level == 22) << level;

  int closings = 0;
  EXPECT_TRUE(sdk().showRate([&] { ++closings; }));
  play("wait 1.5\nexpect not shown PopupRateCtl.Close\ntap PopupRateCtl.star3\nwait 0.6\ntap PopupRateCtl.Close");
  // The popup comes back with the three stars tapped before, not with the five it starts from.
  // This call passes no callback, yet two closings are expected in total.
  EXPECT_TRUE(sdk().showRate());
  play("wait 0.1\nexpect shown PopupRateCtl.stars[2]\nexpect not shown PopupRateCtl.stars[3]\ntap PopupRateCtl.Rate");
  play("expect seen event game_rate_3\nexpect not seen java appReview\nexpect not shown PopupRateCtl");
  EXPECT_EQ(closings, 2);
  EXPECT_FALSE(sdk().showRate());
}

TEST_F(SDKManagerTest, FiveStarsLeadToTheStoresReview) {
  startPastTheSplash();
  sdk().showRate();
  play("wait 0.4\ntap PopupRateCtl.Rate\nexpect seen event game_rate_5\nexpect seen java appReview");
}

TEST_F(SDKManagerTest, OnlyNewPlayersMayPlayOffline) {
  startPastTheSplash();
  play("offline");
  EXPECT_TRUE(sdk().checkConnection());
  play("pref mem_gl_count_play int 10");
  EXPECT_FALSE(sdk().checkConnection("ERROR", "Connect error"));
  play(
      "wait 0.3\nexpect text PopupNoConnectionCtr.title Warning!\nexpect text PopupNoConnectionCtr.msgtxt 'Connect "
      "error'");
  play("tap PopupNoConnectionCtr.okBtn\nexpect not shown PopupNoConnectionCtr\nonline");
  EXPECT_TRUE(sdk().checkConnection());
}

TEST_F(SDKManagerTest, AnOptionalUpdateWaitsItsDaysAndThenRests) {
  startPastTheSplash();
  const auto fetchAfter = [&](int seconds) {
    play("clock +" + std::to_string(seconds));
    UpdateCheck::parserUpdateGame(R"({"status":1,"version":32,"day":3,"link":"http://get.sandbox.test/new"})");
  };
  // The 3 days run from before the first fetch: after 2 days nothing shows, and 1 more brings the
  // popup.
  fetchAfter(2 * 86400);
  play("expect not shown UpdateGameController");
  fetchAfter(86400);
  play("wait 0.3\ntap UpdateGameController.btUpdate\nexpect seen url get.sandbox.test/new");
  // At 1799 minutes the popup still rests and at 1801 it is back, which puts the rest at about 30
  // hours.
  fetchAfter(1799 * 60);
  play("expect not shown UpdateGameController");
  fetchAfter(2 * 60);
  play("expect shown UpdateGameController.btClose");
}

TEST_F(SDKManagerTest, AMalformedUpdateRecordStoresNothing) {
  play("start");
  // The last record has a readable status and version and fails at its title, so nothing may be
  // stored until the whole record has been read.
  for (const char* record : {"[1]", "{", R"({"version":40})", R"({"status":2,"version":40,"title":[]})"}) {
    EXPECT_THROW(UpdateCheck::parserUpdateGame(record), JsonError) << record;
  }
  play("expect not stored update_ver");
}

} // namespace
} // namespace brixo
