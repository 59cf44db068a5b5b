/*
 * Tests the myTarget and Yandex adapters, which share their behaviour but each have a Java plugin
 * and a relay of their own. Requests go from the manager or the test to an adapter, which walks
 * the units of a placement and calls the plugin; callbacks come back through the relay, mostly on
 * a later frame, and end at the listener. Many tests disturb that path halfway with a new
 * configuration, a second request, a hidden banner or a missing part, and check that each listener
 * still gets the right answer. The Java trace shows which units were tried and in what order.
 */
#include <thread>

#include "engine/storage/Preferences.h"
#include "sandbox/ads/TwinPlugins.h"
#include "sdk/networks/mytarget_yandex/AdsMyTargetBridge.h"
#include "sdk/networks/mytarget_yandex/AdsMyYandexBridge.h"
#include "support/AdsTest.h"

namespace brixo {
namespace {

using enum AD_State;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view watchToTheEnd = "until 6 shown SandboxAd.rewardMark\ntap SandboxAd.closeBtn\nwait 0.2";

struct Twins : AdsTest {
  static AdsBase& target() { return *ads().adsMyTarget; }
  static AdsBase& yandex() { return *ads().adsMyYandex; }

  // The steps have to be stored before the ads start. In "cir:8#re:9" myTarget is asked first and
  // Yandex is what remains when it does not fill.
  void startWithSteps(const std::string& steps) {
    for (const char* key : {"cf_step_banner", "cf_step_full", "cf_step_gift"}) prefs().setText(key, steps);
    startAds();
  }
  // The wait gives the load time to finish, whether it fills or fails.
  void loadGift(AdsBase& adapter) {
    adapter.loadGift("gift_coins", {});
    play("wait 0.5");
  }
};

TEST_F(Twins, TheWaterfallsFallFromMyTargetToYandex) {
  play("set ads.mytarget.fills false");
  startWithSteps("cir:8#re:9");
  ads().showBanner();
  ads().loadFull4ThisTurn("full_default", 99);
  play("wait 30\nexpect says SandboxBanner.heading yandex");
  AdListener full, gift;
  ASSERT_TRUE(ads().showFull("win", 99, {.cb = full}));
  play("wait 2\nexpect count event ads_full_yandex_imp 1\ntap SandboxAd.closeBtn\nwait 6");
  EXPECT_EQ(full.count(AD_CLOSE), 1);
  ASSERT_EQ(ads().showGift("coins", 99, gift), GiftStarted);
  play(watchToTheEnd);
  EXPECT_THAT(gift.states(), ElementsAre(AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(events("ads_gift_yandex_imp"), SizeIs(1));
}

TEST_F(Twins, ARebuildSkipsShortAndRepeatedIdsAndReplacesAnEmptyText) {
  startAds();
  // Ids of up to three characters and repeats are dropped, so "abc;long;long;xy" leaves just
  // "long".
  config().mytargetStepFloorECPMFull = "abc;long;long;xy";
  // Every id here is too short, which leaves the placement without units, and its load fails at
  // once. The single "x" below is instead replaced as a whole by the default id.
  config().mytargetStepFloorECPMGift = "a;b;c";
  config().yandexStepFloorECPMBanner = "x";
  // Changed texts take effect only when the placements are rebuilt by this call.
  ads().configWithRegion(false);
  EXPECT_THAT(target().getPlFull("any", false)->adECPM.ids(), ElementsAre("long"));
  EXPECT_EQ(config().yandexStepFloorECPMBanner, "yandex-sandbox-banner");
  AdListener noUnits;
  target().loadGift("gift_coins", noUnits);
  EXPECT_THAT(noUnits.states(), ElementsAre(AD_LOAD_FAIL));
}

TEST_F(Twins, FurtherPassesTryTheLastUnitAfterASecond) {
  startAds();
  play("set ads.fills false");
  // A value of 2 allows one pass more than usual. That pass does not start over: after the three
  // units in turn it asks only for the last again, making four calls.
  target().toTryLoad = 2;
  AdListener load, dropped;
  target().loadFull("full_win", load);
  target().loadFull("full_win", dropped);
  play("wait 1.8");
  EXPECT_THAT(traced("java", "AdsMyTarget."), SizeIs(3));
  play("wait 1.2");
  // The listener must not hear of a failure while a further pass is still to come.
  EXPECT_THAT(load.states(), IsEmpty());
  play("wait 1");
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_FAIL));
  EXPECT_THAT(dropped.states(), IsEmpty());
  EXPECT_THAT(traced("java", "AdsMyTarget."),
              ElementsAre(R"(AdsMyTarget.loadFull("820001"))", R"(AdsMyTarget.loadFull("820002"))",
                          R"(AdsMyTarget.loadFull("820003"))", R"(AdsMyTarget.loadFull("820003"))"));
  EXPECT_THAT(events("ads_full_target_load_0"), SizeIs(4));
}

TEST_F(Twins, AnOldRetryLeavesANewerRequestAlone) {
  startAds();
  play("set ads.fills false");
  // This load fails and leaves a retry waiting. When the retry comes due, the newer request is
  // under way, and it must finish with exactly one answer of its own.
  loadGift(yandex());
  play("set ads.fills true\nset ads.delay 2");
  AdListener newer;
  yandex().loadGift("gift_coins", newer);
  play("wait 3");
  EXPECT_THAT(newer.states(), ElementsAre(AD_LOAD_OK));
}

TEST_F(Twins, ANewConfigurationInMidLoadSendsTheWaterfallOn) {
  play("set ads.mytarget.fills false");
  startWithSteps("cir:8#re:9");
  play("set ads.delay 2");
  ads().loadFull4ThisTurn("full_default", 99);
  // Makes sure that the load is really in flight before the rebuild. The rebuild takes away the
  // placement it belongs to, yet the waterfall has to hear an answer or it would never reach
  // Yandex.
  play("until 1 seen java AdsMyTarget.loadFull");
  ads().configWithRegion(false);
  play("wait 10\nexpect seen java AdsMyYandex.loadFull");
  EXPECT_TRUE(ads().isFull4Show("full_default", false, true));
}

TEST_F(Twins, OnlyMyTargetStaysLoadedUnderAShowWhichMayBeDelayed) {
  startAds();
  play("set ads.showFails true");
  for (AdsBase* adapter : {&target(), &yandex()}) {
    loadGift(*adapter);
    AdListener show;
    // The 2 is a delay in seconds: nothing reaches Java after 1.9, and the call has been made by
    // 2.2.
    ASSERT_TRUE(adapter->showGift("gift_coins", 2, show));
    // Right after an accepted show myTarget still counts the gift as loaded and Yandex no longer
    // does. Once the display has failed, both must report 0.
    EXPECT_EQ(adapter->getGiftLoaded("gift_coins"), adapter == &target() ? 1 : 0);
    play("mark\nwait 1.9\nexpect not seen java showGift\nwait 0.3\nexpect seen log 'r=display failed'");
    EXPECT_THAT(show.states(), ElementsAre(AD_REWARD_FAIL, AD_SHOW_FAIL));
    EXPECT_EQ(adapter->getGiftLoaded("gift_coins"), 0);
  }
}

TEST_F(Twins, ADiscardReachesThePluginOnlyWhenAnAdIsLoaded) {
  startAds();
  loadGift(target());
  target().clearCurrGift("gift_coins");
  // The second discard finds nothing loaded, and neither does the one for the full ad, so only one
  // call reaches Java.
  target().clearCurrGift("gift_coins");
  target().clearCurrFull("full_win");
  EXPECT_THAT(traced("java", "clearCurr"), ElementsAre("AdsMyTarget.clearCurrGift()"));
  EXPECT_FALSE(target().showGift("gift_coins", 0, {}));
}

TEST_F(Twins, TheRewardSurvivesARefusedShowAndANewConfiguration) {
  startAds();
  loadGift(yandex());
  AdListener watched, refused;
  ASSERT_TRUE(yandex().showGift("gift_coins", 0, watched));
  play("wait 1");
  // The refusal must not overwrite the listener or the placement of the ad on screen. The rebuild
  // that follows must not lose them either, as the single end record for gift_coins shows.
  EXPECT_FALSE(yandex().showGift("gift_other", 0, refused));
  ads().configWithRegion(false);
  play(watchToTheEnd);
  EXPECT_THAT(watched.states(), ElementsAre(AD_SHOW, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(refused.states(), IsEmpty());
  EXPECT_THAT(traced("log", "onAdShowEnd adformat=rewarded pl=gift_coins adplatform=yandex"), SizeIs(1));
}

TEST_F(Twins, ARewardAfterTheCloseDoesNotPayForTheNextAd) {
  startAds();
  // The late reward of the first ad arrives after its close. It must not count for the second one,
  // which is closed early.
  play(R"(set ads.order '"rewardAfterClose"')");
  loadGift(target());
  target().showGift("gift_coins", 0, AdListener());
  play(watchToTheEnd);
  loadGift(target());
  AdListener skipped;
  ASSERT_TRUE(target().showGift("gift_coins", 0, skipped));
  play("wait 2\ntap SandboxAd.closeBtn\nwait 0.2");
  EXPECT_THAT(skipped.states(), ElementsAre(AD_SHOW, AD_REWARD_FAIL, AD_CLOSE));
}

TEST_F(Twins, ClicksAreReportedInOrderOnTheMainThreadAndAttributedOnce) {
  startAds();
  const JavaRef listener = sandbox().standIn<TwinPlugins>().listener("yandex");
  // The callbacks come from a foreign thread, as a plugin may send them. They are all delivered
  // before the join returns, yet nothing may be logged until the main thread runs a frame.
  std::thread([&] {
    for (const char* callback : {"onFullShowed", "onFullClick", "onFullClick", "onBannerClick"})
      listener->invoke(callback, {});
  }).join();
  EXPECT_THAT(traced("log", "onAdClickAd"), IsEmpty());
  play("wait 0.1");
  listener->invoke("onFullClick", {});
  play("wait 0.1");
  // Two clicks from the thread and one later make three reports, while the attribution event is
  // sent just once for all of them and the banner click.
  EXPECT_THAT(traced("log", "onAdClickAd adformat=interstitial pl=full_default adplatform=yandex"), SizeIs(3));
  EXPECT_THAT(traced("log", "onAdClickAd adformat=banner"), SizeIs(1));
  EXPECT_THAT(traced("log", "Ads_event_af: ads_click"), SizeIs(1));
}

TEST_F(Twins, ABannerWalksItsUnitsMovesMeanwhileAndComesBackWithoutALoad) {
  startAds();
  play(R"(set ads.emptyUnits '["810001"]')");
  AdListener first, moved, again;
  EXPECT_FALSE(target().showBanner("bn_menu", 1, 320, 0, first, 0, false));
  // Asking again during the walk only moves the banner. The next unit is requested at the new
  // position, the first listener keeps the result, and this one hears nothing.
  EXPECT_FALSE(target().showBanner("bn_menu", 0, 300, 0, moved, 2.5f, false));
  play("wait 1\nexpect says SandboxBanner.details 810002");
  target().hideBanner();
  play("expect not shown SandboxBanner");
  // The hidden banner is still loaded, so showing it succeeds at once. The two load records stem
  // from the earlier walk, one for each unit tried.
  EXPECT_TRUE(target().showBanner("bn_menu", 1, 320, 0, again, 0, false));
  play("wait 0.1\nexpect shown SandboxBanner\nexpect count log 'onAdLoad adformat=banner' 2");
  EXPECT_THAT(
      traced("java", "AdsMyTarget."),
      ElementsAre(R"(AdsMyTarget.showBanner("810001", 1, 320, 0, False, 0))", "AdsMyTarget.setBannerPos(0, 300, 2.5)",
                  R"(AdsMyTarget.showBanner("810002", 0, 300, 0, False, 2.5))", "AdsMyTarget.hideBanner()",
                  R"(AdsMyTarget.showBanner("810002", 1, 320, 0, False, 0))"));
  EXPECT_THAT(first.states(), ElementsAre(AD_LOAD_OK));
  EXPECT_THAT(moved.states(), IsEmpty());
  EXPECT_THAT(again.states(), ElementsAre(AD_SHOW));

  AdListener replaced, reload;
  target().loadBanner("bn_menu", replaced);
  // The later load takes over from the earlier one, whose listener stays silent. The loaded banner
  // answers it without another call to Java.
  target().loadBanner("bn_menu", reload);
  play("mark\nwait 1\nexpect not seen java AdsMyTarget.showBanner");
  EXPECT_THAT(replaced.states(), IsEmpty());
  EXPECT_THAT(reload.states(), ElementsAre(AD_LOAD_OK));
}

TEST_F(Twins, ABannerThatIsNotWantedStaysHiddenAndOneThatIsSurvivesARebuild) {
  startAds();
  play(R"(set ads.emptyUnits '["810001"]')");
  target().showBanner("bn_menu", 1, 320, 0, {}, 0, false);
  // Hiding during the walk does not stop it: the second unit is still requested, but its banner
  // has to load unseen.
  target().hideBanner();
  play("wait 1\nexpect seen java '\"810002\"'\nexpect not shown SandboxBanner");
  yandex().showBanner("bn_menu", 1, 320, 0, {}, 0, false);
  // Rebuilding the placements while the banner loads must not lose the wish to see it.
  yandex().initBanner();
  play("wait 1\nexpect shown SandboxBanner");
}

TEST_F(Twins, ANewConfigurationInMidWalkDoesNotStrandTheBanner) {
  play("set ads.mytarget.fills false");
  startWithSteps("cir:8#re:9");
  ads().showBanner();
  play("until 1 seen java AdsMyTarget.showBanner");
  // The rebuild hits the walk after its first call to myTarget. The waterfall must still move on,
  // or no banner would ever show.
  ads().configWithRegion(false);
  play("until 5 shown SandboxBanner\nexpect says SandboxBanner.heading yandex");
}

TEST_F(Twins, AnIndexOutsideTheListOrALostControllerFailsTheLoad) {
  startAds();
  play("set ads.mytarget.fills false");
  AdListener loads;
  target().loadBanner("bn_menu", loads);
  // The index is broken while the load is in flight. The walk has to treat it as the end of the
  // list and fail.
  target().getPlBanner("bn_menu", 0)->adECPM.idxCurrEcpm = 99;
  play("wait 1");
  loadGift(yandex());
  // The gift loaded just before does not help once the controller is gone: the adapter refuses the
  // show, fails its loads and must initialise without an exception.
  yandex().advhelper = nullptr;
  yandex().initBanner();
  EXPECT_THAT(traced("log", "initBanner ex="), IsEmpty());
  yandex().loadBanner("bn_menu", loads);
  yandex().loadFull("full_win", loads);
  EXPECT_THAT(loads.states(), ElementsAre(AD_LOAD_FAIL, AD_LOAD_FAIL, AD_LOAD_FAIL));
  EXPECT_FALSE(yandex().showGift("gift_coins", 0, {}));
}

TEST_F(Twins, WithoutItsPluginOrItsRelayAnAdapterOnlyRefuses) {
  // One adapter loses its Java object and the other its relay, to show that both cases end alike:
  // three failures each, one for the full ad, one for the gift and one for the banner show.
  play(R"(set java.failing '["AdsMyTarget.<init>"]')");
  create("Sdk/Ads");
  play("wait 1\nexpect count log 'AdsMyTarget could not be created' 1");
  AdsMyYandexBridge::Instance().node().destroyNow();
  for (AdsBase* adapter : {&target(), &yandex()}) {
    AdListener loads;
    adapter->loadFull("full_win", loads);
    adapter->loadGift("gift_coins", loads);
    EXPECT_FALSE(adapter->showBanner("bn_menu", 1, 320, 0, loads, 0, false));
    play("wait 1.5");
    adapter->destroyBanner();
    EXPECT_THAT(loads.states(), ElementsAre(AD_LOAD_FAIL, AD_LOAD_FAIL, AD_LOAD_FAIL));
    EXPECT_FALSE(adapter->showFull("full_win", 0, false, {}));
  }
}

TEST_F(Twins, TheRelaysKeepTheirEventsApartAndRaiseOnlyClicksAtOnce) {
  scene().createNode("First").add<AdsMyTargetBridge>();
  scene().createNode("Other").add<AdsMyYandexBridge>();
  // A second relay of the same kind stays passive: it keeps its node name and never gets a plugin
  // interface. The messages below are addressed to AdsMyTargetBridge, so they do not reach it.
  const AdsMyTargetBridge& second = scene().createNode("Second").add<AdsMyTargetBridge>();
  EXPECT_EQ(second.node().name, "Second");
  EXPECT_EQ(second.adsMyTargetIF(), nullptr);
  const auto tell = [&](const char* network, const char* callback, const JavaArguments& arguments = {}) {
    sandbox().standIn<TwinPlugins>().listener(network)->invoke(callback, arguments);
  };
  std::vector<std::string> heard;
  const auto note = [&](std::string name) {
    // Joins the name and all values with spaces, so a paid report reads "paid 1 USD 5000000000".
    // The amount is too large for 32 bits and must arrive whole.
    return [&heard, name](const auto&... values) { heard.push_back((name + ... + fmt::format(" {}", values))); };
  };
  TwinEvents& events = AdsMyTargetBridge::events;
  // Not kept for later subscribers: the only "loaded" in the result comes from the message sent at
  // the end.
  tell("mytarget", "onBannerLoaded"); // nobody listens yet
  const Subscription subscriptions[] = {events.onBNLoaded.subscribe(note("loaded")),
                                        events.onBNClick.subscribe(note("click")),
                                        events.onBNPaid.subscribe(note("paid")),
                                        events.onInterstitialLoadFail.subscribe(note("failed")),
                                        events.onRewardClick.subscribe(note("gift click")),
                                        AdsMyYandexBridge::events.onBNClick.subscribe(note("yandex click"))};
  tell("yandex", "onBannerLoaded");
  tell("mytarget", "onBannerClick");
  tell("mytarget", "onBannerPaidEvent", {1, "USD", int64_t{5'000'000'000}});
  tell("yandex", "onBannerClick");
  tell("mytarget", "onGiftClick");
  play(
      "message AdsMyTargetBridge iOSCBonFullLoadFail why\nmessage AdsMyTargetBridge iOSCBBannerPaid 5\n"
      "message AdsMyTargetBridge iOSCBBannerLoaded ignored\nwait 0.1");
  // The Yandex banner click and the gift click overtake everything because they are raised at
  // once. The myTarget banner click waits its turn with the paid report, and the iOS paid message
  // is not heard at all.
  EXPECT_THAT(heard,
              ElementsAre("yandex click", "gift click", "click", "paid 1 USD 5000000000", "failed why", "loaded"));
}

} // namespace

} // namespace brixo
