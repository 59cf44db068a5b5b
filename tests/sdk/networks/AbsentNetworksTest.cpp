/*
 * Checks the adapters that take part in the ad waterfalls without a working network behind them,
 * and two relays that turn platform callbacks into events. The adapter tests start the whole ad
 * system and call the adapters directly or through the manager: a load has to fail at once, a show
 * has to be refused, and a waterfall has to move on to a network that can fill. The relay tests
 * replace the Java side with a recorder, so they can compare outgoing calls and feed callbacks
 * back in. Preferences are set before the ads are created, because the adapters read them while
 * starting.
 */
#include "engine/storage/Preferences.h"
#include "sdk/networks/absent/AdsAFbMy.h"
#include "sdk/networks/absent/AdsMaxMy.h"
#include "sdk/networks/absent/AdsMaxMyAndroid.h"
#include "sdk/networks/absent/AdsMaxMyBridge.h"
#include "sdk/networks/absent/MyAdsOpenAndroid.h"
#include "support/AdsTest.h"

namespace brixo {
namespace {

using namespace corvel::plugin::Android;
using enum AD_State;
using testing::ElementsAre;
using testing::IsEmpty;

using AbsentNetworks = AdsTest;

TEST_F(AbsentNetworks, FailEveryLoadAtOnceAndRefuseEveryShow) {
  startAds();
  // The loads column is how many of the six load calls below report a failure to their listener;
  // the others stay silent. For example, adsFbMy answers all six and iron only four.
  const struct {
    Ref<AdsBase> adapter;
    const char* name;
    int loads;
    bool answersBanner, storesFull2;
  } cases[] = {{ads().adsIron, "iron", 4, true, true},
               {ads().adsToponMe, "topon", 4, true, true},
               {ads().adsApplovinMaxMy, "adsmaxMy", 5, false, true},
               {ads().adsFb, "adsFbMy", 6, false, false}};
  for (const auto& [adapter, name, loadCount, answersBanner, storesFull2] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(adapter->getname(), name);
    AdListener loads, banner, shows;
    // Pointers to members let one loop drive all six load methods. Each is also called with an
    // empty listener, which has to be tolerated and adds nothing to the count.
    for (const auto load : {&AdsBase::loadBanner, &AdsBase::loadFull, &AdsBase::loadGift, &AdsBase::loadOpenAd,
                            &AdsBase::loadNativeFull, &AdsBase::loadNativeIcFull}) {
      (*adapter.*load)("any", loads);
      (*adapter.*load)("any", {});
    }
    EXPECT_EQ(loads.count(AD_LOAD_FAIL), loadCount);
    // All four shows must return false for this to pass. A true would also cut the chain short and
    // leave the later shows untried.
    EXPECT_FALSE(adapter->showBanner("any", 1, 320, 0, banner, 0, false) || adapter->showFull("any", 0, true, shows) ||
                 adapter->showGift("any", 0, shows) || adapter->showNativeFull("any", {.isShow2 = true}, shows));
    // Adapters that answer a refused banner do so with a load failure on the show's own listener,
    // while the other shows refuse without reporting any state.
    EXPECT_EQ(banner.count(AD_LOAD_FAIL), answersBanner ? 1 : 0);
    EXPECT_THAT(shows.states(), IsEmpty());
    EXPECT_EQ(adapter->isFull2, storesFull2);
    // Only the two adapters that answer more than four loads are expected to carry this flag.
    EXPECT_EQ(adapter->isFullNt2, loadCount > 4);
  }
}

TEST_F(AbsentNetworks, NeverStallAWaterfall) {
  // The filling network stands last in the list, so a step that never answered would keep the
  // banner and the full ad from arriving within the two seconds allowed below.
  for (const char* key : {"cf_step_banner", "cf_step_full", "cf_step_gift"})
    prefs().setText(key, "cir:70,1,60,3,12,61,30,9");
  startAds();
  ads().showBanner();
  ads().loadFull4ThisTurn("full_default", 99);
  play("wait 2\nexpect says SandboxBanner.heading yandex");
  EXPECT_TRUE(ads().isFull4Show("full_default", false, true));
  EXPECT_TRUE(ads().isGift4Show("gift_default", true));
}

TEST_F(AbsentNetworks, BuildTheirPlacementsOnceInARun) {
  // Has to precede the creation, since the value is read during initialisation and checked below
  // as FbPerPost.
  play("pref fb_mem_per_post int 8");
  create("Sdk/Ads");
  play("wait 1");
  EXPECT_THAT(traced("log", "fbmy"), ElementsAre("corvelkit: ads full nt fbmy init adCfPlacementNtFull=",
                                                 "corvelkit: ads full nt fbmy init adCfPlacementNtIcFull="));
  EXPECT_EQ(AdsAFbMy::FbPerPost, 8);
  EXPECT_TRUE(ads().adsFb->dicPLNtIcFull.contains("full_default"));
  EXPECT_TRUE(ads().adsApplovinMaxMy->dicPLOpenAd.contains("openad_default"));
  // A second adapter in the same run finds the placements already built: its InitAds must leave
  // its own dictionary empty rather than build them again.
  AdsMaxMy& second = scene().createNode("Second").add<AdsMaxMy>();
  second.InitAds();
  EXPECT_TRUE(second.dicPLOpenAd.empty());
}

TEST_F(AbsentNetworks, TheMaxProxyMakesItsExactCallsAndSortsTheCallbacksByFormat) {
  JavaRef listener;
  sandbox()
      .java()
      .defineClass("corvel.plugin.myads.adsmax.AdsMaxMy")
      .defineConstructor([&](const JavaRef&, const JavaRef& proxy) {
        // The fake constructor keeps the proxy that the adapter hands to Java, so the test can
        // later play the part of the plugin. The recorder answers true to every method, which is
        // why the shows below succeed.
        listener = proxy;
        const auto recorder = std::make_shared<JavaObject>("AdsMaxMy");
        recorder->defineOthers([](std::string_view, const JavaArguments&) { return JavaValue(true); });
        return recorder;
      });
  // Adding the relay alone must not create the Java object; only constructing AdsMaxMyAndroid
  // does.
  scene().createNode("Relay").add<AdsMaxMyBridge>();
  EXPECT_EQ(listener, nullptr);
  AdsMaxMyAndroid proxy;
  EXPECT_EQ(listener->className(), "corvel.plugin.myads.adsmax.IFAdsMaxMy");
  play("mark");
  proxy.Initialize("app");
  proxy.setLog(true);
  proxy.setTestDevices("one");
  proxy.loadOpenAd("pl", "id");
  // The trace below shows what is dropped on the way to Java: the 9 here, the third argument of
  // loadNativeFull and the last one of showNativeFull. The closing 0 of setCfNtFull arrives as
  // False.
  EXPECT_TRUE(proxy.showOpenAd("pl", 9));
  proxy.setCfNtFull(1, 2, 3, 4, 5, 0);
  proxy.loadNativeFull("pl", "id", 9);
  EXPECT_TRUE(proxy.showNativeFull("pl", 5, 100, true));
  EXPECT_THAT(traced("java"),
              ElementsAre(R"(AdsMaxMy.Initialize("app"))", "AdsMaxMy.setLog(True)", R"(AdsMaxMy.setTestDevices("one"))",
                          R"(AdsMaxMy.loadOpenAd("pl", "id"))", R"(AdsMaxMy.showOpenAd("pl"))",
                          "AdsMaxMy.setCfNtFull(1, 2, 3, 4, 5, False)", R"(AdsMaxMy.loadNativeFull("pl", "id"))",
                          R"(AdsMaxMy.showNativeFull("pl", 5, 100))"));

  using Heard = std::pair<std::string_view, MaxMyReport>;
  std::vector<Heard> heard;
  std::vector<Subscription> subscriptions;
  // Subscribing to every row of the relay table makes an event raised under the wrong name show up
  // in the comparison too.
  for (const RelayRow& row : AdsMaxMyBridge::events.rows()) {
    subscriptions.push_back(AdsMaxMyBridge::events.event(row.event).subscribe(
        [&](const MaxMyReport& report) { heard.emplace_back(row.event, report); }));
  }
  // The first argument selects the format: 7 arrives as an open ad event, 3 as a native full one.
  // onShowed passes the network before the id, unlike the others, and the report has to put them
  // back in order.
  listener->invoke("onShowed", {7, "pl", "net", "id"});
  listener->invoke("onLoadFail", {3, "pl", "id", "why"});
  listener->invoke("onPaidEvent", {3, "pl", "id", "net", "format", "ad", "own", 0.25});
  listener->invoke("onLoaded", {4, "pl", "id", "net"});
  listener->invoke("onRewarded", {7, "pl", "id", "net"});
  listener->invoke("onDesTroyAd", {7, "pl", "id"});
  listener->invoke("onClick", {7, "pl", "id", "net"});
  play("wait 0.1");
  // The click was invoked last but is heard first, because it is raised at once while the others
  // wait for the next frames. The load with format 4, the reward and the destruction produce no
  // event.
  EXPECT_THAT(heard,
              ElementsAre(Heard{"onOpenAdClick", {"pl", "id", "net"}}, Heard{"onOpenAdShowed", {"pl", "id", "net"}},
                          Heard{"onNativeFullLoadFail", {"pl", "id", "", "why"}},
                          Heard{"onNativeFullPaid", {"pl", "id", "net", "", "format", "ad", "own", 0.25}}));
}

TEST_F(AbsentNetworks, TheOpenAdRelayChecksThePathAndRaisesAtOnce) {
  std::vector<std::string> heard;
  const Subscription failed =
      MyAdsOpenBridge::onLoadFail.subscribe([&](const std::string& err) { heard.push_back(err); });
  const Subscription opened = MyAdsOpenBridge::onOpen.subscribe([&] { heard.emplace_back("open"); });
  const MyAdsOpenAndroid platform;
  // Without a relay in the scene this failure reaches nobody, so it is missing from the list at
  // the end.
  platform.onLoadFail("no relay yet");
  MyAdsOpenBridge& relay = scene().createNode("Relay").add<MyAdsOpenBridge>();
  // A path of four characters is rejected with "Path not correct", while the one of five passes
  // without a failure.
  relay.load("four", false);
  relay.load("fives", false);
  platform.onStart();
  play("message MyAdsOpenBridge iOSCBLoadFail why\nwait 0.1");
  EXPECT_THAT(heard, ElementsAre("Path not correct", "open", "why"));
}

} // namespace

} // namespace brixo
