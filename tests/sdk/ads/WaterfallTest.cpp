/*
 * Checks which source the controller asks, in which order, and what the caller hears of it. A step
 * list has a rotating part after 'cir:' and a fallback part after 're:'; tests store such lists
 * through start(), say what each fake has ready and read the recorded calls. The full-screen tests
 * then play the network's side with report() or closeLast(), and compare the caller's states and
 * the count of ads showing. The banner tests at the end also cover the wait before the first
 * request and the restart after a failure.
 */
#include "FakeNetworks.h"
#include "sdk/core/InstallOrigin.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Waterfall = FakeNetworks;

TEST_F(Waterfall, ALoadTriesEachSourceOnceFromTheRotationsPlace) {
  start("pref cf_step_full text 'cir:6,3,8#re:0,10'\npref cf_full2TypeShow int 0");
  // The 3 does not stay in the rotation, so index 1 below means 8.
  EXPECT_THAT(config().fullStepShowCircle, ElementsAre(6, 8));
  ads().mediation().lists.idxFullShowCircle = 1;
  AdListener failed, loaded;
  ads().loadFull4ThisTurn("win", 5, {.cb = failed});
  // The rotation starts at 8 and wraps to 6, then the fallback part follows with 0 and 10.
  EXPECT_THAT(calls("load full"), ElementsAre("8 load full full_win", "6 load full full_win", "0 load full full_win",
                                              "10 load full full_win"));
  // Four sources failed, but the caller hears of it once.
  EXPECT_THAT(failed.states(), ElementsAre(AD_LOAD_FAIL));

  forget();
  max.ready = {"full"};
  ads().loadFull4ThisTurn("win", 5, {.cb = loaded});
  // Loading does not move the rotation, so 8 is asked first again. The walk ends at 6, which has
  // an ad; the icon load after it is a separate one, whose failure does not reach the caller.
  EXPECT_THAT(calls("load"), ElementsAre("8 load full full_win", "6 load full full_win", "0 load icon full_win"));
  EXPECT_THAT(loaded.states(), ElementsAre(AD_LOAD_OK));
}

TEST_F(Waterfall, ShowsRotateAndFallBack) {
  max.ready = target.ready = admob.ready = {"gift"};
  start("pref cf_step_gift text 'cir:6,8#re:20'\npref cf_giftDeltatime int 0");
  for (int request = 0; request < 4; ++request) {
    // It would be the turn of 8 now, but neither source of the rotation has an ad, so the request
    // falls back to adapter 0.
    if (request == 3) max.ready = target.ready = {};
    ASSERT_EQ(ads().showGift("x", 5, {}), GiftStarted);
    // Each ad must be closed before the next request, or the earlier one would still count as
    // showing.
    closeLast();
  }
  EXPECT_THAT(calls("show"),
              ElementsAre("6 show gift gift_x", "8 show gift gift_x", "6 show gift gift_x", "0 show gift gift_x"));
}

TEST_F(Waterfall, ARewardedFormatServesUntilItsLimitIsReached) {
  max.ready = {"full"};
  admob.ready = {"rwrw"};
  start("pref cf_fullrw text 2,1,5,0,0,0\npref cf_fullDeltatime int 0");
  ads().loadFull4ThisTurn("win", 5);
  EXPECT_THAT(calls("load rw"), ElementsAre("0 load rwinter full_win", "0 load rwrw full_win"));
  for (int request = 0; request < 2; ++request) {
    ads().showFull("win", 5);
    closeLast();
  }
  // The rewarded format serves the first request and thereby reaches its limit. It is still ready
  // for the second, which goes to the interstitial of adapter 6 instead.
  EXPECT_THAT(events("ads_full_show_ok_"), ElementsAre("ads_full_show_ok_rwrw0", "ads_full_show_ok_6"));
  play("expect pref mem_num_fullrw 1");
}

TEST_F(Waterfall, AChainedAdSharesTheRequestWhichClosesOnce) {
  max.ready = {"gift"};
  admob.ready = {"icon"};
  start("pref cf_full2Sessiontime int 0");
  AdListener caller;
  ads().showGift("coins", 5, caller);
  // The chained ad starts with the first one, before any answer from it.
  EXPECT_THAT(calls("show"), ElementsAre("6 show gift gift_coins", "0 show icon full_2_coins"));
  // Reward and close come twice on purpose: the caller must hear one reward, and no close while
  // the chained ad is still up.
  report(0, {AD_SHOW, AD_REWARD_OK, AD_REWARD_OK, AD_CLOSE, AD_CLOSE});
  play("wait 4");
  // Two ads, one request: the count goes up once, and falls only after the chained ad has closed.
  EXPECT_EQ(ads().count4AdShowing(), 1);
  report(1, {AD_SHOW, AD_CLOSE});
  EXPECT_THAT(caller.states(), ElementsAre(AD_SHOW, AD_REWARD_OK, AD_SHOW2, AD_CLOSE2));
  play("wait 0.3");
  EXPECT_EQ(ads().count4AdShowing(), 0);
}

TEST_F(Waterfall, AChainedAdMayComeAfterTheCloseOrNotAtAll) {
  max.ready = lower.ready = {"full"};
  start("pref cf_full2Sessiontime int 0\npref cf_full2TypeShow int 4");
  AdListener caller;
  ads().showFull("win", 5, {.cb = caller});
  closeLast();
  // With type 4 the second ad starts only after the first has closed. Its failure then ends the
  // request, so the caller gets AD_SHOW_FAIL2 and no AD_CLOSE.
  report(1, {AD_SHOW_FAIL});
  EXPECT_THAT(caller.states(), ElementsAre(AD_SHOW, AD_SHOW_FAIL2));

  config().full2TypeShow = 1;
  lower.ready = {};
  // Moves past the interval that has to lie between two interstitials.
  play("clock +60");
  ads().showFull("win", 5);
  play("expect seen event ads_full2_show_fail\nwait 1");
  // Only the chained ad is missing; the first is still open and keeps its count.
  EXPECT_EQ(ads().count4AdShowing(), 1);
}

TEST_F(Waterfall, ARequestAfterAStaleAdKeepsItsOwnCallerAndCount) {
  max.ready = {"gift"};
  start();
  AdListener first, second;
  ads().showGift("a", 5, first);
  // The first ad has reported nothing for 30 seconds, so the next request gives it up instead of
  // being refused.
  play("wait 4\nclock +26");
  ASSERT_EQ(ads().showGift("b", 5, second), GiftStarted);
  // Late answers still go to the caller of the first ad. They must neither reach the second caller
  // nor lower the count that now belongs to its ad.
  report(0, {AD_REWARD_OK, AD_CLOSE});
  play("wait 1");
  EXPECT_THAT(first.states(), ElementsAre(AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(second.states(), IsEmpty());
  EXPECT_EQ(ads().count4AdShowing(), 1);
}

TEST_F(Waterfall, ThePreferredAdmobShowRelaysNoCloseAndHoldsInterstitialsBack) {
  admob.ready = {"gift", "high gift"};
  max.ready = {"gift", "full"};
  start("pref cf_full_deltatfugift int 10000");
  ads().statusLogicIron = 1;
  AdListener caller;
  ads().showGift("coins", 5, caller);
  report(0, {AD_SHOW, AD_REWARD_OK, AD_CLOSE});
  // The close is kept from the caller on this path.
  EXPECT_THAT(caller.states(), ElementsAre(AD_SHOW, AD_REWARD_OK));
  // Interstitials are held back for 10000 ms after the rewarded ad: refused after 9 seconds,
  // allowed after 10.1.
  play("wait 9");
  EXPECT_FALSE(ads().showFull("win", 5));
  play("wait 1.1");
  EXPECT_TRUE(ads().showFull("win", 5));
}

TEST_F(Waterfall, ALostCloseIsMadeUpForOnce) {
  max.ready = {"full"};
  start();
  AdListener caller;
  ads().showFull("win", 5, {.cb = caller});
  ads().mediation().shows.onPause(true);
  // Makes up for a close that never came. The real show and close that follow must not be relayed
  // again, nor lower the count a second time.
  ads().mediation().shows.waitStatusAdsCloseErr();
  closeLast();
  EXPECT_THAT(caller.states(), ElementsAre(AD_CLOSE));
  EXPECT_EQ(ads().count4AdShowing(), 0);
}

TEST_F(Waterfall, ASpecialWindowSwapsTheListsAndGivesThemBack) {
  start(R"(pref cf_special_data text '[{"start":1,"end":2,"delta":5000,"full":"cir:8"}]')");
  EXPECT_THAT(config().fullStepShowCircle, ElementsAre(8));
  EXPECT_EQ(ads().mediation().config.fullDeltalTimeCurr, 5000);
  // The end of the window is exclusive: session 1 lies inside it, session 2 no longer does, so the
  // ordinary list and interval come back.
  sessionClock().counSessionGame = 2;
  ads().checkChangeSpecialCon();
  EXPECT_THAT(config().fullStepShowCircle, ElementsAre(6));
  EXPECT_EQ(ads().mediation().config.fullDeltalTimeCurr, 30000);
}

TEST_F(Waterfall, TheInstallsCampaignChoosesAmongTheWaitingConfigurations) {
  start();
  installOrigin().mediaCampain.value = "Brixo_VN_tik_01";
  // Upper and lower case are equal, commas separate alternatives, and "any" takes the place of one
  // part. Parts must match whole, from the first on: "bri" is no match for "Brixo", and
  // "brixo_vn_gg" fails at its third part.
  const std::pair<std::string, bool> filters[] = {{"brixo", true},         {"cany", true}, {"other,BRIXO_vn", true},
                                                  {"brixo_any_tik", true}, {"bri", false}, {"brixo_us", false},
                                                  {"brixo_vn_gg", false}};
  for (int interval = 1000; const auto& [filter, matches] : filters) {
    const auto region = std::make_shared<ObjectAdsCf>();
    region->coppyFromOther(config());
    // A different interval for each filter shows whose configuration is in force. "bri" would
    // bring 1005; as it does not match, 1004 stays from the filter before.
    region->fullDeltatime = ++interval;
    ads().dicRegionWait4Campain.set(filter, region);
    ads().checkCampain(true);
    EXPECT_EQ(ads().mediation().config.fullDeltalTimeCurr == interval, matches) << filter;
    // Waiting configurations are dropped after the check, whether they matched or not.
    EXPECT_TRUE(ads().dicRegionWait4Campain.empty());
  }
}

using Banners = FakeNetworks;

TEST_F(Banners, ARequestWaitsForTheSessionAndTheNetworksThenWalksTheLists) {
  max.failsBanners = admob.failsBanners = target.failsBanners = true;
  start("pref cf_bn_sesion_show int 2\npref cf_step_banner text 'cir:6,20#re:8'");
  ads().showBanner();
  sessionClock().counSessionGame = 2;
  // onAdsInitSuc() is not called here, so the request also waits for the networks and goes out
  // between 6 and 7 seconds later. The tests below call it to skip that wait.
  play("wait 6");
  EXPECT_THAT(calls("show"), IsEmpty());
  play("wait 1");
  // The 20 asks adapter 0 for its native banner. Each source fails inside the call, so the whole
  // walk happens at once and ends in a single error event.
  EXPECT_THAT(calls("show"), ElementsAre("6 show banner bn_", "0 show native banner bn_", "8 show banner bn_"));
  EXPECT_THAT(events("Err"), ElementsAre("ErrShowBanner"));
}

TEST_F(Banners, TheWatchdogStartsOverOnlyUntilOneHasLoaded) {
  start();
  ads().onAdsInitSuc();
  ads().showBanner();
  // The fake leaves the banner pending, so the failure is reported by hand. The watchdog then
  // clears the banner away and asks anew within 41 seconds.
  ads().onBannerLoadFail(6);
  play("wait 41");
  EXPECT_THAT(calls("6 "), ElementsAre("6 show banner bn_", "6 hide banner", "6 destroy banner", "6 show banner bn_"));
  forget();
  ads().onBannerLoadOk(6);
  // Once a banner has loaded, a later failure must not start the cycle again.
  ads().onBannerLoadFail(6);
  play("wait 41");
  EXPECT_THAT(calls("banner"), IsEmpty());
}

TEST_F(Banners, ANormalBannerLoadsBehindTheNativeCollapsibleOne) {
  admob.ready = {"native collapsible"};
  max.ready = {"banner"};
  start();
  ads().onAdsInitSuc();
  ads().showBanner("win", {.flagCollapse = 1});
  ads().showBanner("win", {.flagCollapse = 1}); // too soon for another
  // Both banners are requested together, and the second call adds nothing.
  EXPECT_THAT(calls("win"),
              ElementsAre("0 show native collapsible cl_win", "6 load banner bn_win", "6 show banner bn_win"));
}

TEST_F(Banners, TheNormalBannerStaysWhenTheClassicCollapsibleOneFails) {
  start("pref cf_use_native_cl int 0");
  ads().onAdsInitSuc();
  ads().showBanner("win", {.flagCollapse = 1});
  // The copies stay valid even if an answer asks for another banner and `views` grows. back() is
  // read after the failure, so it is the newest request at that moment.
  AdCallBack(FakeAdapter::views.front())(AD_LOAD_FAIL);
  AdCallBack(FakeAdapter::views.back())(AD_LOAD_OK);
  // The failure brings no hide or destroy of the normal banner.
  EXPECT_THAT(calls(""), ElementsAre("0 show collapsible cl_win", "6 show banner bn_win", "6 show banner bn_win"));
}

} // namespace
} // namespace brixo
