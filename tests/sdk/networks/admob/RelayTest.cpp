/*
 * Invokes the Java proxies directly to check which C++ event a callback raises, when it is raised
 * and what the report carries, and checks which calls go the other way to Java. The AdMob relays
 * hold reports until the next frame, while the Audience Network relay raises clicks at once. A
 * test subscribes through listenTo(), and the raised names and the last report collect in the
 * fixture. Proxies must be captured at construction, so a recorder class is defined before the
 * object that uses it.
 */
#include <thread>

#include "AdmobTest.h"
#include "sdk/networks/facebook/AdsFbMyAndroid.h"
#include "sdk/networks/facebook/AdsFbMyBridge.h"
#include "sdk/networks/facebook/MyAdsFb.h"

namespace brixo {
namespace {

using namespace corvel::plugin::Android;

struct PluginRelays : AdmobTest {
  // The handler keeps a reference to its row, so the relay's table must outlive the subscriptions.
  void listenTo(RelayTable<>& relay) {
    for (const RelayRow& row : relay.rows()) {
      subscriptions.push_back(relay.event(row.event).subscribe([this, &row](const PluginReport& report) {
        raised.emplace_back(row.event);
        last = report;
      }));
    }
  }
  /// A Java class whose object takes every call, and whose proxy joins `proxies`.
  void defineRecorder(const char* className) {
    // The object answers true to whatever is called, so a show through it counts as accepted.
    sandbox().java().defineClass(className).defineConstructor([=, this](const JavaRef&, const JavaRef& proxy) {
      proxies.push_back(proxy);
      auto object = std::make_shared<JavaObject>(className);
      object->defineOthers([](auto, auto&) { return JavaValue(true); });
      return JavaRef(object);
    });
  }

  Lines raised;
  PluginReport last;
  std::vector<Subscription> subscriptions;
};

TEST_F(PluginRelays, AdmobPostsEachCallbackToItsFormatsEventAndDropsTheRest) {
  scene().createNode("First").add<AdsAdmobMyBridge>();
  scene().createNode("Second").add<AdsAdmobMyBridge>();
  // Two relays in the scene share one plugin object, and the surviving instance's node is renamed
  // from the name it was created with.
  ASSERT_THAT(proxies, SizeIs(1));
  EXPECT_EQ(AdsAdmobMyBridge::Instance().node().name, "AdsAdmobMyBridge");
  // Nobody listens yet, so this report is lost; it must not turn up in the later frame.
  proxies[0]->invoke("onLoaded", {4, "early", "unit", "net"});
  listenTo(AdsAdmobMyBridge::events);

  // The callbacks come from another thread. Codes without an event for the given callback are
  // dropped: five onShowed calls raise two events, and onDesTroyAd raises none.
  std::thread([&] {
    for (const int typeAds : {8, 13, 1, 31, 30}) proxies[0]->invoke("onShowed", {typeAds, "pl", "unit", "net"});
    for (const int typeAds : {4, 14, 12}) proxies[0]->invoke("onRewarded", {typeAds, "pl", "unit", "net"});
    for (const int typeAds : {0, 6}) proxies[0]->invoke("onShowFail", {typeAds, "pl", "unit", "net", "err"});
    proxies[0]->invoke("onDesTroyAd", {4, "pl", "unit"});
    proxies[0]->invoke("onClick", {10, "pl", "unit", "net"});
    proxies[0]->invoke("onPaidEvent", {7, "pl@1", nullptr, "net@@@", 2, "EUR", int64_t{1} << 40});
  }).join();
  EXPECT_THAT(raised, IsEmpty());
  session.frame();
  EXPECT_THAT(raised, ElementsAre("onBNClOpen", "onNativeIcFullShowed", "onInterRwRwReward", "onNativeClFailedToShow",
                                  "onBNNativeClick", "onOpenAdPaid"));
  // A null unit becomes an empty string, the "@@@" passes through unchanged, and 2^40 shows that
  // the value keeps more than 32 bits.
  EXPECT_EQ(last, (PluginReport{"pl@1", "", "net@@@", "", 2, "EUR", int64_t{1} << 40}));
}

// Code 5 and the reward are dropped, leaving the click. setTypeBnnt and showFullRwRw stop before
// Java, while hideNativeCl passes through.
TEST_F(PluginRelays, TheSecondAdmobObjectDealsOnlyInInterstitials) {
  auto& relay = scene().createNode("Low").add<AdsAdmobMyLowBridge>();
  listenTo(AdsAdmobMyLowBridge::events);
  callBack("onLoaded", {5, "pl", "unit", "net"});
  callBack("onRewarded", {4, "pl", "unit", "net"});
  callBack("onClick", {4, "pl", "unit", "net"});
  EXPECT_THAT(raised, ElementsAre("onInterstitialClick"));
  relay.setTypeBnnt(true);
  EXPECT_FALSE(relay.showFullRwRw("pl"));
  relay.hideNativeCl();
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("<init>"), "hideNativeCl()"));
}

TEST_F(PluginRelays, AMissingAdmobPluginIsLoggedAndItsLoadsFail) {
  // Set before the start, because the plugin object is constructed during it.
  play(R"(set java.failing '["AdsAdmobMy.<init>"]')");
  startAdmob();
  AdListener banner;
  EXPECT_FALSE(admob().showBanner("bn_home", 1, -2, -2, banner, 0, false));
  play("wait 0.1");
  EXPECT_THAT(banner.states(), ElementsAre(AD_LOAD_FAIL));
}

TEST_F(PluginRelays, TheAudienceNetworkProxyMakesItsCallsAndRaisesClicksAtOnce) {
  defineRecorder(AdsFbMyAndroid::adsFbMyName);
  AdsFbMyAndroid proxy;
  play("mark");
  // The last arguments of loadNativeFull and showNativeIcFull do not reach Java, and the final 0
  // of setCfNtFull arrives as False.
  proxy.Initialize();
  proxy.setCfNtFull(1, 2, 3, 4, 5, 0);
  proxy.setCfNtFullFbExcluse(8, 7, "6");
  proxy.loadNativeFull("pl", "unit", 1);
  EXPECT_TRUE(proxy.showNativeIcFull("pl", true, 5, 20, true));
  EXPECT_THAT(calls("", "AdsFbMy."),
              ElementsAre("Initialize()", "setCfNtFull(1, 2, 3, 4, 5, False)", "setCfAreaExcluseFlicAsFull(8, 7, 6)",
                          "loadNativeFull(pl, unit)", "showNativeIcFull(pl, True, 5, 20)"));

  listenTo(AdsFbMyBridge::events);
  callBack("onLoaded", {3, "before the relay", "unit"});
  EXPECT_FALSE(scene().createNode("Relay").add<AdsFbMyBridge>().showNativeFull("pl", true, 5, 0, false));
  proxies[0]->invoke("onShowFail", {30, "pl", "unit", "err"});
  proxies[0]->invoke("onLoaded", {4, "pl", "unit"});
  proxies[0]->invoke("onRewarded", {3, "pl", "unit"});
  callBack("onClick", {3, "pl", "unit"});
  // The click was invoked last but comes first, since the failure waited for the frame. The load
  // of code 4 and the reward raise nothing.
  EXPECT_THAT(raised, ElementsAre("onNativeFullClick", "onNativeIcFullFailedToShow"));
  EXPECT_EQ(last.err, "err");
}

// This proxy raises its event inside the callback itself, so no frame is run before the check.
TEST_F(PluginRelays, TheEarlierAudienceNetworkProxyPlacesItsView) {
  defineRecorder(MyAdsFb::MyAdsFbName);
  MyAdsFb proxy;
  const Subscription failed = proxy.HandleOnNativeLoadFail.subscribe([&](MyAdsFb&) { raised.emplace_back("failed"); });
  proxy.showNative("unit", 1, 2, 3, 4.5f);
  proxies[0]->invoke("onNativeLoadFail", {"err"});
  EXPECT_THAT(calls("Native", "MyAdsFb."), ElementsAre("showNative(unit, 1, 2, 3, 4.5)"));
  EXPECT_THAT(raised, ElementsAre("failed"));
}

} // namespace
} // namespace brixo
