/*
 * Follows the first-open ad from start to release, with a scripted controller in place after
 * start. The app asks it for rules and ads, ready decides whether an attempt succeeds, and shows
 * keeps the attempts in order. A successful attempt stops the clock until something releases the
 * game, so the tests look at the time scale, the splash and the overlay.
 */
#include <fmt/format.h>

#include "sdk/core/GameFreeze.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/shell/SDKManager.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

/// A controller whose answers the test sets.
struct ScriptedAds : ShellAds {
  FirstOpenRules rules{.OpenAdTimeWaitShowFirst = 20,
                       .OpenAdShowtype = 3,
                       .OpenAdIsShowFirstOpen = 1,
                       .OpenAdFlagOpenFormat = 1,
                       .isNewlogFirtOpen = 24};
  bool removed = false, ready = false;
  std::vector<std::string> shows;

  FirstOpenRules firstOpenRules() override { return rules; }
  bool isRemoveAds() override { return removed; }
  int isShowOpenAds() override { return rules.OpenAdIsShowFirstOpen; }
  bool isShowFulled() override { return false; }
  bool isSplashFullReady() override { return ready; }
  bool showLowerSplashFull() override { return tryShow("lower"); }
  bool showSplashFull(int typeShowImg, bool allow2) override {
    return tryShow(fmt::format("full {} {}", typeShowImg, allow2));
  }
  void hideRectangles() override {}
  void preloadNative(const std::string&) override {}
  void checkChangeSpecialCon() override {}
  void configWithRegion() override {}
  void setDefaultEcpm(float) override {}

  // Records the attempt before answering, so refused ones are counted too.
  bool tryShow(std::string what) {
    shows.push_back(std::move(what));
    return ready;
  }
};

class FirstOpenAdTest : public AppTest {
protected:
  FirstOpenAdTest() {
    play("start");
    provided_.emplace(ads);
  }
  // ready stays false for the first three seconds so that no attempt can succeed early; the log
  // line then marks the moment when the game is frozen behind the overlay.
  void runToTheOverlaySecond() {
    ads.rules.OpenAdIsShowFirstOpen = 2;
    play("wait 3");
    ads.ready = true;
    play("until 1 seen log 'wait show first ok'");
    ASSERT_TRUE(isFrozen() && isCovered());
  }
  static bool isFrozen() { return frameClock().timeScale == 0; }
  static bool isCovered() { return waitOverlays().PopupShowFirstAds->isShown(); }

  ScriptedAds ads;

private:
  // Refers to ads, so it is declared later and destroyed first.
  std::optional<Provided<ShellAds>> provided_;
};

TEST_F(FirstOpenAdTest, TheOneTryAtTheHandOverFreezesTheGameBehindTheSplash) {
  std::vector<bool> pauses;
  const Subscription listener = gameFreeze().CBPauseGame.subscribe([&](bool paused) { pauses.push_back(paused); });
  ads.ready = true;
  // The splash is still up after five seconds because the game is frozen; the release below lets
  // it go.
  play("wait 5\nexpect shown SplashLoadingCtr");
  EXPECT_THAT(ads.shows, ElementsAre("full 1 false"));
  gameFreeze().release();
  play("until 1 not shown SplashLoadingCtr");
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(FirstOpenAdTest, TheModeChoosesTheFormatsAndTheChainedAd) {
  play("wait 3\npref cf_ss_show2_first int 1");
  ads.shows.clear();
  for (const int mode : {-1, 0, 1, 2, 23}) {
    ads.rules.isNewlogFirtOpen = mode;
    EXPECT_FALSE(SDKManager::Instance().doShowFirst(false, false));
  }
  // Five modes leave four records, so at least one mode asks for nothing; ready is false, so no
  // attempt succeeds.
  EXPECT_THAT(ads.shows, ElementsAre("lower", "lower", "full -1 true", "full 0 false"));
}

TEST_F(FirstOpenAdTest, ATouchFreesAGameWhoseAdNeverEnded) {
  ads.ready = true;
  play("wait 2\ntap 5,5");
  EXPECT_TRUE(isFrozen());
  // The first touch comes too early to free the game; this one, 3.5 s later, does.
  play("wait 3.5\ntap 5,5");
  EXPECT_FALSE(isFrozen());
}

TEST_F(FirstOpenAdTest, RemovingAdsDuringTheOverlaySecondFreesTheGame) {
  runToTheOverlaySecond();
  ads.removed = true;
  play("wait 1.1");
  EXPECT_FALSE(isFrozen() || isCovered());
}

TEST_F(FirstOpenAdTest, ThePluginsOwnAdTakesTheOverlayDown) {
  runToTheOverlaySecond();
  // The scripted controller now refuses, so the ad has to come from the plugin.
  ads.ready = false;
  ads.rules.OpenAdFlagOpenFormat = 0;
  GameHelperAndroid::loadAppOpenAd("unit");
  play("until 1.1 seen java showAppOpenAd");
  EXPECT_TRUE(isFrozen());
  EXPECT_FALSE(isCovered());
}

TEST_F(FirstOpenAdTest, AWindowThatRunsOutTriesOnceMore) {
  ads.rules.OpenAdIsShowFirstOpen = 2;
  // The log line must fall between 19 and 25 s, around the 20 in OpenAdTimeWaitShowFirst.
  play("wait 19\nexpect not seen log Update4\nwait 6\nexpect count log Update4 1");
  EXPECT_EQ(ads.shows.size(), 2);
}

} // namespace
} // namespace brixo
