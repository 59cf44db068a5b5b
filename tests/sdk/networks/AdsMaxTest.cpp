/*
 * Tests the two MAX adapter instances against a sandbox SDK, first with single scenarios and then
 * with a randomised storm. The scenarios start the ads, ask for one through the manager or
 * directly from an adapter, drive the screen with play scripts and compare the exact sequence of
 * states each listener received. The storm repeats requests, early closes and absences from a
 * seed, and afterwards checks that each accepted caller got one ending and the reward it earned.
 * Sandbox settings decide who fills, how late callbacks come and in which order, so they must be
 * in place before the step they affect.
 */
#include "base/Random.h"
#include "platform/MaxSdk.h"
#include "sandbox/ads/SandboxAd.h"
#include "sdk/core/WaitOverlays.h"
#include "support/AdsTest.h"

namespace brixo {
namespace {

using enum AD_State;
using testing::ElementsAre;
using testing::IsEmpty;

// The reward mark appears only after enough watching, so closing after it counts as a full view.
// The short wait at the end lets the closing callbacks arrive.
constexpr std::string_view watchToTheEnd = "until 6 shown SandboxAd.rewardMark\ntap SandboxAd.closeBtn\nwait 0.1";

struct Max : AdsTest {
  /// No other network fills, so that the waterfalls end at MAX.
  Max() { play("set ads.fills false\nset ads.max.fills true"); }

  // The first of two instances; adsApplovinMaxLow is the other, with units of its own.
  static AdsBase& max() { return *ads().adsApplovinMax; }
};

TEST_F(Max, ARewardedAdPaysOnceWhenWatchedAndNothingWhenClosedEarly) {
  startAds();
  AdListener watched, skipped;
  ASSERT_EQ(ads().showGift("coins", 99, watched), GiftStarted);
  play(watchToTheEnd);
  // AD_SHOW_MISS_CB shows up for watched ads requested through the manager. The tests that call
  // the adapter directly expect the same sequence without it.
  EXPECT_THAT(watched.states(), ElementsAre(AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(events("_imp"), testing::IsSupersetOf({"show_ads_total_imp", "show_ads_reward_imp",
                                                     "show_ads_reward_imp_6", "ads_gift_max_imp"}));
  play("wait 5");
  ASSERT_EQ(ads().showGift("coins", 99, skipped), GiftStarted);
  play("wait 2\ntap SandboxAd.closeBtn\nwait 5");
  EXPECT_THAT(skipped.states(), ElementsAre(AD_SHOW, AD_REWARD_FAIL, AD_CLOSE));
}

TEST_F(Max, ALoadWalksTheUnitsAndTheOneThatFilledShows) {
  // With the first unit empty, the load has to go on to max-full-any, and the show must then use
  // that unit and not the first in the list.
  play(R"(set ads.emptyUnits '["max-full-high"]')");
  startAds();
  AdListener load, dropped, show;
  max().loadFull("full_win", load);
  // A second load while one is running is dropped: its listener hears nothing, and the trace shows
  // no additional SDK calls.
  max().loadFull("full_win", dropped);
  play("set ads.showFails true\nwait 1");
  // The show is accepted although it is bound to fail. The failure comes through the callback a
  // moment later, which is why the listener is still empty right after the call.
  EXPECT_TRUE(max().showFull("full_win", 0, false, show));
  EXPECT_THAT(show.states(), IsEmpty());
  play("wait 0.1");
  EXPECT_THAT(traced("max"), ElementsAre(R"(loadInterstitial("max-full-high"))", R"(loadInterstitial("max-full-any"))",
                                         R"(showInterstitial("max-full-any"))"));
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_OK));
  EXPECT_THAT(dropped.states(), IsEmpty());
  EXPECT_THAT(show.states(), ElementsAre(AD_SHOW_FAIL));
  EXPECT_EQ(ads().adsApplovinMaxLow->getFullLoaded("full_win"), 0);
}

TEST_F(Max, OnlyTheFirstInstanceRepeatsALoadThatCameTooEarly) {
  // The short start leaves the SDK not yet ready, so both loads fail at once. Later only the first
  // instance makes up for its early call, giving a single loadRewarded in the trace.
  startAds("wait 0.1");
  AdListener early;
  max().loadGift("gift_coins", early);
  ads().adsApplovinMaxLow->loadGift("gift_coins", early);
  EXPECT_THAT(early.states(), ElementsAre(AD_LOAD_FAIL, AD_LOAD_FAIL));
  play("wait 1");
  EXPECT_THAT(traced("max", "load"), ElementsAre(R"(loadRewarded("max-gift-high"))"));
}

TEST_F(Max, ItHearsItsOwnUnitsAndOnlyThoseWhateverTheIds) {
  startAds();
  AdListener caller;
  ads().showGift("coins", 99, caller);
  play("wait 1");
  // A piece of its own text, and a unit of the other instance.
  for (const char* unit : {"max-gift", "max-low-gift"})
    service<MaxSdk>().on(MaxSdk::Rewarded, MaxSdk::Hidden).raise({unit});
  // Changing the id during a show must not cut the adapter off from the callbacks of the ad that
  // is already open.
  max().setGiftId("other-unit");
  play(watchToTheEnd);
  EXPECT_THAT(caller.states(), ElementsAre(AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
  play("expect pref mem_df6_gift_id other-unit");
}

TEST_F(Max, ARewardAfterTheCloseDoesNotPayForTheNextAd) {
  // Here the reward of the first ad comes after its close. If it were kept for later, the second
  // ad, closed early, would be paid with it.
  play(R"(set ads.order '"rewardAfterClose"')");
  startAds();
  ads().showGift("coins", 99, {});
  play(watchToTheEnd);
  play("wait 5");
  AdListener skipped;
  ASSERT_EQ(ads().showGift("coins", 99, skipped), GiftStarted);
  play("wait 1\ntap SandboxAd.closeBtn\nwait 1");
  EXPECT_THAT(skipped.states(), ElementsAre(AD_SHOW, AD_REWARD_FAIL, AD_CLOSE));
}

TEST_F(Max, AnAdLeftOpenKeepsItsRewardWhenAnotherIsAskedFor) {
  startAds();
  AdListener first, second;
  ads().showGift("a", 99, first);
  // After 31 seconds with the first ad still open the manager accepts another request, although
  // the screen is taken. The newcomer has to fail without taking over the reward of the ad that is
  // still showing.
  play("wait 31");
  ASSERT_EQ(ads().showGift("b", 99, second), GiftStarted);
  play("wait 1");
  EXPECT_FALSE(max().showGift("gift_c", 0, {}));
  play(watchToTheEnd);
  EXPECT_THAT(first.states(), ElementsAre(AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(second.states(), ElementsAre(AD_REWARD_FAIL, AD_SHOW_FAIL));
}

TEST_F(Max, AnAdWhoseStartIsReportedLateKeepsItsCallerWhenAnotherIsAskedFor) {
  startAds();
  AdListener first, second;
  // With the start reported a second late, the adapter accepts the second show before it knows
  // that the first is open. Both listeners must still get their own ending.
  play("set ads.max.lateBy 1");
  ASSERT_TRUE(max().showGift("gift_a", 0, first));
  ASSERT_TRUE(max().showGift("gift_b", 0, second));
  play(watchToTheEnd);
  play("wait 2");
  EXPECT_THAT(first.states(), ElementsAre(AD_SHOW, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(second.states(), ElementsAre(AD_REWARD_FAIL, AD_SHOW_FAIL));
}

TEST_F(Max, ARepeatedCloseDoesNotEndTheNextAd) {
  startAds();
  ads().showGift("a", 99, {});
  play(watchToTheEnd);
  play("wait 5");
  AdListener next;
  ASSERT_EQ(ads().showGift("b", 99, next), GiftStarted);
  // The repeated close carries the same unit as the ad just requested, so the id cannot tell them
  // apart. It comes before any time has passed for the new show and has to be ignored.
  service<MaxSdk>().on(MaxSdk::Rewarded, MaxSdk::Hidden).raise({"max-gift-high"});
  play(watchToTheEnd);
  EXPECT_THAT(next.states(), ElementsAre(AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
}

TEST_F(Max, TheBannerStaysHiddenAndComesBackAfterItsDestruction) {
  startAds("wait 0.1");
  ads().showBanner();
  play("until 1 shown SandboxBanner\nwait 0.1\nexpect count event show_ads_bn_nm_6 1");
  ads().hideBanner();
  // A load while the banner is hidden must not bring it back, even after 40 seconds. Only
  // showBanner may do that, and then at once, without waiting for a new load.
  max().loadBanner("bn_", {});
  play("wait 40\nexpect not shown SandboxBanner");
  ads().showBanner();
  play("expect shown SandboxBanner\nexpect seen max 'setBannerWidth(\"max-banner\", 205.71428)'");
  ads().destroyBanner();
  play("wait 1\nexpect not shown SandboxBanner");
  ads().showBanner();
  play("until 1 shown SandboxBanner");
}

/// A player who asks for ads, watches or skips them and leaves the app, against networks that fail, dawdle and repeat
/// themselves.
class AdStorm : public AdsTest, public testing::WithParamInterface<int> {
protected:
  struct Caller {
    AdListener listener;
    /// The player watched its ad to the end.
    bool hasEarned = false;
  };

  void SetUp() override {
    // The sandbox and the player are both seeded with the parameter, so a failing number can be
    // run again with the same choices. Adding or moving a random draw changes everything that
    // follows it.
    sandbox().random() = Random(GetParam());
    play(R"(set ads.fills 0.7
            set ads.showFails 0.2
            set ads.doubles 0.3
            set ads.lateBy 2
            pref cf_fullDeltatime int 1000
            pref cf_giftDeltatime int 1000
            pref cf_full2TypeShow int 0)");
    // The remainder picks the callback order: seed 1 gives paidFirst, 2 gives rewardAtClose and 3
    // gives usual.
    play(fmt::format(R"(set ads.order '"{}"')", std::array{"usual", "paidFirst", "rewardAtClose"}[GetParam() % 3]));
    if (GetParam() > 18) play("set ads.max.fills false");
    if (GetParam() > 12 && GetParam() <= 18)
      play("pref cf_step_full text 'cir:8,9#re:6'\npref cf_step_gift text 'cir:9,8#re:6'");
    // These settings also hold for the chained seeds from 33 on, and they raise the delay from 2
    // to 4.
    if (GetParam() > 26) {
      play(R"(pref cf_admob_load_all int 255
              pref cf_placement_gift text 'gift_default,0,ca-app-pub/a;ca-app-pub/b'
              pref cf_placement_full text 'full_default,0,ca-app-pub/c;ca-app-pub/d'
              set ads.lateBy 4)");
    }
    // Seeds 33 to 36 run with type 1 and 37 to 40 with type 4, replacing the 0 set for all seeds
    // above.
    if (GetParam() > 32)
      play("pref cf_full2Sessiontime int 0\npref cf_full2TypeShow int " + std::string(GetParam() > 36 ? "4" : "1"));
    startAds();
  }

  // The last shown root that holds an ad wins, so an ad opened over another is the one the player
  // deals with.
  static Ref<SandboxAd> topAd() {
    Ref<SandboxAd> top;
    for (Node* root : scene().top().children()) {
      if (root->isShown() && root->find<SandboxAd>()) top = root->find<SandboxAd>();
    }
    return top;
  }

  void request() {
    Caller caller;
    const bool isGift = player.chance(0.6);
    if (isGift ? ads().showGift("coins", 99, caller.listener) != GiftStarted
               : !ads().showFull("win", 99, {.cb = caller.listener})) {
      // A refused listener is kept as well, to prove at the end that it never heard anything. The
      // copies stored here must share their record with the one given to the ads, or later states
      // would be lost.
      return refused.push_back(caller.listener);
    }
    callers.push_back(caller);
  }

  void leave() { play(fmt::format("pause\nclock +{}\nresume", player.range(0, 45))); }

  /// Stays with the ad on the screen, if there is one, until it is closed.
  void sitThroughAd() {
    play("wait 0.1");
    const Ref<SandboxAd> ad = topAd();
    if (!ad) return;
    if (player.chance(0.3)) ad->node().findChild("Install")->get<Button>().click();
    if (player.chance(0.3)) leave();
    play(fmt::format("wait {}", player.range(0.f, 9.f)));
    // The mark is read just before closing and credited to the latest accepted request, on the
    // assumption that the ad on screen belongs to it.
    if (ad->node().findChild("Earned")->isShown()) callers.back().hasEarned = true;
    ad->node().findChild("Close")->get<Button>().click();
  }

  Random player{static_cast<uint64_t>(GetParam())};
  std::vector<Caller> callers;
  std::vector<AdListener> refused;
};

// Late and chained ads may open after a round seems over, so each round ends by closing whatever
// is on screen. The two waits of 6 after the loop give delayed callbacks time to arrive before the
// counts are checked.
TEST_P(AdStorm, NoRewardIsLostOrDoubledAndTheGameGoesOn) {
  for (int round = 0; round < 50; ++round) {
    player.chance(0.15) ? leave() : request();
    sitThroughAd();
    play(fmt::format("wait {}", player.range(0.f, 4.f)));
    while (topAd()) sitThroughAd();
  }
  play("wait 6");
  while (topAd()) sitThroughAd();
  play("wait 6");

  for (const auto& [listener, hasEarned] : callers) {
    EXPECT_EQ(listener.count(AD_REWARD_OK), hasEarned ? 1 : 0);
    // Each accepted request ends exactly once, whether it was closed or failed.
    EXPECT_EQ(std::ranges::count_if(listener.states(), endsShow), 1);
  }
  for (const AdListener& listener : refused) EXPECT_THAT(listener.states(), IsEmpty());
  // Guards against a run that proves nothing because no ad was ever watched to the end.
  EXPECT_GT(std::ranges::count_if(callers, &Caller::hasEarned), 0);
  if (GetParam() > 32) {
    EXPECT_GT(std::ranges::count_if(callers, [](const Caller& caller) { return caller.listener.count(AD_SHOW2) > 0; }),
              0);
  }
  // The game must be left running: normal time scale, no ad counted as showing and no waiting
  // overlay over the screen.
  EXPECT_EQ(frameClock().timeScale, 1);
  EXPECT_EQ(ads().count4AdShowing(), 0);
  EXPECT_FALSE(waitOverlays().obWaitAd->isShown());
}

// Range leaves out its end, so this runs seeds 1 to 12. The bounds have to agree with the
// comparisons in SetUp, which turn the seed into a configuration.
INSTANTIATE_TEST_SUITE_P(Seeds, AdStorm, testing::Range(1, 13));
INSTANTIATE_TEST_SUITE_P(WithTheTwinsFirst, AdStorm, testing::Range(13, 19));
INSTANTIATE_TEST_SUITE_P(WithAdMobAlone, AdStorm, testing::Range(19, 23));
INSTANTIATE_TEST_SUITE_P(WithAdMobLoadingAll, AdStorm, testing::Range(27, 32));
INSTANTIATE_TEST_SUITE_P(WithChainedAds, AdStorm, testing::Range(33, 41));

} // namespace
} // namespace brixo
