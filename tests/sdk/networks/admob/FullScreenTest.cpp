/*
 * Runs a table of full-screen ad formats through the same scenarios, then covers cases that belong
 * to single formats. A row supplies the load, query and show calls together with the states, Java
 * calls, events and log words they should produce, so the parameterised tests hold no per-format
 * logic beyond choosing the adapter. Sandbox settings decide whether an ad fills, is refused or
 * breaks, and callbacks sent through the Java proxies imitate late or stray reports. Tests share
 * the trace that startAdmob() marks, so set-up calls stay out of the expectations.
 */
#include "AdmobTest.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {
namespace {

using Name = const std::string&;
using States = std::vector<AD_State>;

// One row of the table; the member pointers are to AdsBase, so a row can run on the main adapter
// or the low one.
struct Format {
  const char* name;
  /// The code, placement and unit in the plugin's callbacks.
  std::tuple<int, const char*, const char*> firstAd;
  // The adformat value in the log lines. Rows share these words, so one does not identify a row.
  const char* word;
  void (AdsBase::*load)(Name, AdCallBack);
  int (AdsBase::*query)(Name);
  // A function and not a member pointer, because the show methods differ in their arguments. False
  // means the show was refused.
  bool (*show)(AdsBase&, AdCallBack);
  // The plugin calls of one load and one show. A refused show or a load of an already loaded ad
  // must add none.
  Lines javaCalls;
  /// Of a load, and of a show with a click.
  Lines events;
  // Null means that a failed load must leave no event containing "_load_0".
  const char* failureEvent = nullptr;
  // With `rewards`, AD_REWARD_OK precedes AD_CLOSE, and AD_REWARD_FAIL precedes AD_SHOW_FAIL.
  bool rewards = false, attributesClick = true;
};

// Takes the method as a template argument, so each instance is an ordinary function that fits
// `Format::show` without a capture.
template <auto show>
bool plain(AdsBase& adapter, AdCallBack cb) {
  return (adapter.*show)("full_win", 0, false, cb);
}

// The 3 and the 20 reappear in that order in showNativeFull(full_default, False, 3, 20, 1), so
// swapped times would fail the test.
template <auto show>
bool native(AdsBase& adapter, AdCallBack cb) {
  return (adapter.*show)("full_win", {.timeNtDl = 20, .isHideBtClose = true, .timeClose = 3}, cb);
}

// Shared by nativeFull and nativeIcon, whose events have the same names.
const Lines nativeEvents = {"ads_fullnt_load",        "ads_fullnt_load_1", "show_ads_total_imp",    "show_ads_full_imp",
                            "show_ads_full_imp_0_nt", "ads_fullnt_imp",    "show_ads_full_nt_click"};

// Rows load and show "full_win", but the plugin is handed the default placement, such as
// full_default, while the log lines keep the requested name. The two interstitial rows also share
// code 4 and differ in the plugin object and the unit.
const Format formats[] = {
    {"interstitial",
     {4, "full_default", "interstitial"},
     "interstitial",
     &AdsBase::loadFull,
     &AdsBase::getFullLoaded,
     plain<&AdsBase::showFull>,
     {"loadFull(full_default, interstitial, 0)", "showFull(full_default, 0)"},
     {"ads_full_load", "ads_full_load_1", "show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0",
      "ads_full_imp"},
     "ads_full_load_0"},
    {"lowFloor",
     {4, "full_default", "low-floor"},
     "interstitial",
     &AdsBase::loadFull,
     &AdsBase::getFullLoaded,
     plain<&AdsBase::showFull>,
     {"loadFull(full_default, low-floor, 0)", "showFull(full_default, 0)"},
     {"ads_fulllow_load", "ads_fulllow_load_1", "show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10",
      "ads_fulllow_imp"},
     "ads_fulllow_load_0"},
    {"rewarded",
     {5, "gift_default", "rewarded"},
     "rewarded",
     &AdsBase::loadGift,
     &AdsBase::getGiftLoaded,
     [](AdsBase& adapter, AdCallBack cb) { return adapter.showGift("full_win", 0, cb); },
     {"loadGift(gift_default, rewarded, 0)", "showGift(gift_default)"},
     {"ads_gift_load", "ads_gift_load_1", "show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0",
      "ads_gift_imp"},
     "ads_gift_load_0",
     true},
    {"rewardedAsInterstitial",
     {11, "full_default", "rw-inter-a"},
     "rewarded_interstitial",
     &AdsBase::loadFullRwInter,
     &AdsBase::getFullRwInterLoaded,
     plain<&AdsBase::showFullRwInter>,
     {"loadFullRwInter(full_default, rw-inter-a)", "showFullRwInter(full_default, 0)"},
     {"show_ads_total_imp", "show_ads_full_rwin_imp_0"},
     nullptr,
     true,
     false},
    {"rewardedAsRewarded",
     {12, "full_default", "rw-rw-a"},
     "rewarded",
     &AdsBase::loadFullRwRw,
     &AdsBase::getFullRwRwLoaded,
     plain<&AdsBase::showFullRwRw>,
     {"loadFullRwRw(full_default, rw-rw-a)", "showFullRwRw(full_default, 0)"},
     {"show_ads_total_imp", "show_ads_full_rwrw_imp_0"},
     nullptr,
     true,
     false},
    {"openad",
     {7, "openad_default", "open"},
     "openad",
     &AdsBase::loadOpenAd,
     &AdsBase::getOpenAdLoaded,
     [](AdsBase& adapter, AdCallBack cb) { return adapter.showOpenAd("full_win", 0, false, false, cb); },
     {"loadOpenAd(openad_default, open)", "showOpenAd(openad_default)"},
     {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_oad"}},
    {"nativeFull",
     {3, "full_default", "nt-full"},
     "native_full",
     &AdsBase::loadNativeFull,
     &AdsBase::getNativeFullLoaded,
     native<&AdsBase::showNativeFull>,
     {"loadNativeFull(full_default, nt-full, 0)", "showNativeFull(full_default, False, 3, 20, 1)"},
     nativeEvents,
     "ads_fullnt_load_0"},
    {"nativeIcon",
     {30, "full_default", "nt-icon"},
     "native_full",
     &AdsBase::loadNativeIcFull,
     &AdsBase::getNativeIcFullLoaded,
     native<&AdsBase::showNativeIcFull>,
     {"loadNativeIcFull(full_default, nt-icon, 0)", "showNativeIcFull(full_default, False, 3, 20, 1)"},
     nativeEvents,
     "ads_fullnt_load_0"},
    {"nativePage",
     {15, "full_default", "nt-page-1a"},
     "native_full",
     &AdsBase::loadNtPgFull,
     &AdsBase::getNtPgFullLoaded,
     [](AdsBase& adapter, AdCallBack cb) { return adapter.showNtPgFull("full_win", 0.5f, false, cb); },
     {"loadNativePgFull(full_default, 1, nt-page-1a, 0)", "loadNativePgFull(full_default, 2, nt-page-2a, 0)",
      "showNativePgFull(full_default, True, 15, 500)"},
     {"show_ads_full_ntpg_click", "show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0_nt"},
     nullptr,
     true},
    {"nativeRewarded",
     {14, "gift_default", "nt-gift-1a"},
     "native_full",
     &AdsBase::loadNtGift,
     &AdsBase::getNtGiftLoaded,
     [](AdsBase& adapter, AdCallBack cb) { return adapter.showNtGift("full_win", 0, true, cb); },
     {"loadGiftNt(gift_default, 1, nt-gift-1a, 0)", "loadGiftNt(gift_default, 2, nt-gift-2a, 0)",
      "showGiftNt(gift_default, False, 15, 0)"},
     {"show_ads_gift_nt_click", "show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0_nt"},
     nullptr,
     true}};

class AdmobFullScreen : public AdmobTest, public testing::WithParamInterface<Format> {
protected:
  AdmobFullScreen() { startAdmob(); }

  // The string_view makes this compare characters; two const char pointers would compare
  // addresses.
  bool isLow() const { return format.name == std::string_view("lowFloor"); }
  AdsBase& adapter() const { return isLow() ? static_cast<AdsBase&>(low()) : admob(); }
  // The second plugin object is traced as "AdsAdmobMy#2". The dot in the prefix keeps the two
  // apart, since "AdsAdmobMy." does not occur in "AdsAdmobMy#2.".
  Lines javaCalls() { return calls("", isLow() ? "AdsAdmobMy#2." : "AdsAdmobMy."); }
  int loadedState() { return (adapter().*format.query)("full_win"); }
  // Returns the states that arrive while it waits. An empty list means the load was not answered,
  // as happens when an ad is already loaded.
  States load(float seconds = 1) {
    AdListener listener;
    (adapter().*format.load)("full_win", listener);
    session.wait(seconds);
    return listener.states();
  }
  // The row's name is also the settings key, as in "ads.admob.rewarded.fills false", so it cannot
  // be renamed in the table alone.
  void behave(std::string_view setting) { play(fmt::format("set ads.admob.{}.{}", format.name, setting)); }
  // "ads_" may stand anywhere in a name, which is why show_ads_total_imp is found beside
  // ads_full_load.
  Lines adEvents() {
    Lines names = events("ads_");
    std::erase_if(names, [](Name name) { return text::contains(name, " "); }); // those of the revenue
    return names;
  }

  const Format& format = GetParam();
};

TEST_P(AdmobFullScreen, LoadsShowsPaysAndCloses) {
  AdListener show;
  // The same listener serves the real show below, so a state reported for this refusal would spoil
  // the expected list.
  EXPECT_FALSE(format.show(adapter(), show));
  EXPECT_THAT(load(), ElementsAre(AD_LOAD_OK));
  EXPECT_THAT(load(), IsEmpty());
  EXPECT_EQ(loadedState(), 1);
  ASSERT_TRUE(format.show(adapter(), show));
  // The wait lets a rewarded format earn its reward; a gift closed after one second reports
  // AD_REWARD_FAIL instead.
  play("wait 16\ntap SandboxAd.clickBtn\ntap SandboxAd.closeBtn\nwait 0.2");

  EXPECT_EQ(show.states(), (format.rewards ? States{AD_SHOW, AD_REWARD_OK, AD_CLOSE} : States{AD_SHOW, AD_CLOSE}));
  EXPECT_EQ(javaCalls(), format.javaCalls);
  EXPECT_EQ(adEvents(), format.events);
  EXPECT_THAT(traced("attribution", "ads_click"), SizeIs(format.attributesClick ? 1 : 0));
  const std::string ad = fmt::format("adformat={} pl=full_win adplatform=admob net=admob", format.word);
  // The raw value is divided by 10^9: 5000000 becomes 0.005.
  EXPECT_THAT(traced("log", "onAdImpression " + ad), ElementsAre(HasSubstr("va=0.005 originva=5000000")));
  EXPECT_THAT(traced("log", "onAdClickAd " + ad), SizeIs(1));
  EXPECT_THAT(traced("log", "onAdShowEnd " + ad), ElementsAre(HasSubstr("-is=True")));
  EXPECT_EQ(loadedState(), 0);
}

// Goes through the three ways to fail in turn: a load without an ad, a show refused at once, and a
// show that is accepted and breaks later.
TEST_P(AdmobFullScreen, EveryFailureIsAnsweredOnceAndLeavesItUsable) {
  behave("fills false");
  EXPECT_THAT(load(6), ElementsAre(AD_LOAD_FAIL));
  // The Matcher type is spelled out because ElementsAre and IsEmpty return different types, which
  // the conditional could not otherwise join.
  EXPECT_THAT(events("_load_0"),
              format.failureEvent ? testing::Matcher<Lines>(ElementsAre(format.failureEvent)) : IsEmpty());

  behave("fills true");
  EXPECT_THAT(load(), ElementsAre(AD_LOAD_OK));
  AdListener refused, failed;
  behave("refusesShow true");
  // The return value is the whole answer here. The ad stays loaded, as the next show succeeds
  // without another load.
  EXPECT_FALSE(format.show(adapter(), refused));
  behave("refusesShow false");
  behave("showFails true");
  // An accepted show returns true, and its failure reaches the callback afterwards.
  EXPECT_TRUE(format.show(adapter(), failed));
  play("wait 1");
  EXPECT_THAT(refused.states(), IsEmpty());
  EXPECT_EQ(failed.states(), (format.rewards ? States{AD_REWARD_FAIL, AD_SHOW_FAIL} : States{AD_SHOW_FAIL}));
  // AD_LOAD_OK proves that the broken show used up its ad; a load over a kept ad would give no
  // state.
  EXPECT_THAT(load(), ElementsAre(AD_LOAD_OK));
}

TEST_P(AdmobFullScreen, ARefusedShowLeavesTheRunningOneItsEnding) {
  AdListener running, refused;
  load();
  ASSERT_TRUE(format.show(adapter(), running));
  play("wait 16");
  // The refused call must not replace the callback of the ad on screen, or `running` would miss
  // its reward and close.
  EXPECT_FALSE(format.show(adapter(), refused));
  play("tap SandboxAd.closeBtn\nwait 0.2");
  EXPECT_EQ(running.count(AD_CLOSE), 1);
  EXPECT_EQ(running.count(AD_REWARD_OK), format.rewards ? 1 : 0);
  EXPECT_THAT(refused.states(), IsEmpty());
}

TEST_P(AdmobFullScreen, ARepeatedCloseIsNotTheNextAds) {
  AdListener next;
  load();
  ASSERT_TRUE(format.show(adapter(), {}));
  play("wait 16\ntap SandboxAd.closeBtn\nwait 0.2");
  load();
  ASSERT_TRUE(format.show(adapter(), next));
  const auto& [code, placement, unit] = format.firstAd;
  // Proxies are kept in order of construction: the main adapter's is 0 and the low one's is 1. The
  // repeated dismissal names the first ad while the second is showing.
  proxies.at(isLow() ? 1 : 0)
      ->invoke("onDismissed", {code, placement, std::string("ca-app-pub-sandbox/") + unit, "net"});
  play("wait 16\ntap SandboxAd.closeBtn\nwait 0.2");
  EXPECT_EQ(next.states(), (format.rewards ? States{AD_SHOW, AD_REWARD_OK, AD_CLOSE} : States{AD_SHOW, AD_CLOSE}));
  // One end for each of the two ads; the repeated dismissal adds none.
  EXPECT_THAT(traced("log", "onAdShowEnd"), SizeIs(2));
}

// Both relays go, whichever adapter the row uses. The load must still be answered, and without a
// Java call.
TEST_P(AdmobFullScreen, WithoutAPluginALoadFails) {
  for (Node* relay : {&AdsAdmobMyBridge::Instance().node(), &AdsAdmobMyLowBridge::Instance().node()}) relay->destroy();
  session.frame();
  EXPECT_THAT(load(6), ElementsAre(AD_LOAD_FAIL));
  EXPECT_THAT(javaCalls(), IsEmpty());
}

// Out of lockstep the callbacks have no fixed timing, so the test waits for conditions, with a
// limit, instead of fixed times. No close is tapped; the ad is left to end under the leavesAfter
// setting.
TEST_P(AdmobFullScreen, ServesWhileThePluginsThreadRunsFree) {
  sandbox().setLockstep(false);
  behave("leavesAfter 6");
  AdListener show;
  // The callback is empty because the result is polled through loadedState().
  std::invoke(format.load, adapter(), "full_win", AdCallBack());
  ASSERT_TRUE(session.until(600, [&] { return loadedState() == 1; }));
  ASSERT_TRUE(format.show(adapter(), show));
  play("until 2 shown SandboxAd\nwait 0.1\ntap SandboxAd.clickBtn");
  ASSERT_TRUE(session.until(600, [&] { return show.count(AD_CLOSE) > 0; }));
  EXPECT_EQ(show.count(AD_REWARD_OK), format.rewards ? 1 : 0);
  EXPECT_THAT(traced("log", "onAdClickAd"), SizeIs(1));
}

// The row's name becomes part of the test's name, so it must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Formats, AdmobFullScreen, testing::ValuesIn(formats),
                         [](const auto& format) { return format.param.name; });

struct AdmobShow : AdmobTest {
  AdmobShow() { startAdmob(); }
};

// Sends three rewards that are not the shown ad's: one before a failed show, one before the show
// starts, and one of another format during it. The ad is closed after a second, so it earns none
// itself.
TEST_F(AdmobShow, ARewardBeforeAFailedShowDoesNotPayForTheNextAd) {
  AdListener skipped;
  callBack("onRewarded", {5, "gift_default", "unit", "net"});
  callBack("onShowFail", {5, "gift_default", "unit", "net", "broke"});
  admob().loadGift("gift_coins", {});
  play("wait 1");
  callBack("onRewarded", {5, "gift_default", "unit", "net"});
  ASSERT_TRUE(admob().showGift("gift_coins", 0, skipped));
  play("wait 1");
  // Code 12 is a rewarded ad shown as a full-screen one, so it must not pay for the gift, whose
  // code is 5.
  callBack("onRewarded", {12, "full_default", "unit", "net"});
  play("tap SandboxAd.closeBtn\nwait 0.2");
  EXPECT_THAT(skipped.states(), ElementsAre(AD_SHOW, AD_REWARD_FAIL, AD_CLOSE));
}

// The first ad's end is held back until the second is showing, so the adapter has to match the
// report to its ad and not to the latest caller.
TEST_F(AdmobShow, AnAdWhoseEndIsReportedAfterTheNextShowKeepsItsCallerAndItsReward) {
  AdsAdmobMy::flagLoadAll = 0x02;
  // Two units, because the second show follows without another load.
  setUnits(admob().getPlGift("")->adECPM, {"a", "b"});
  admob().loadGift("gift_coins", {});
  play(R"(wait 1
          set ads.units.ca-app-pub/a.order '"noClose"')");
  AdListener watched, skipped;
  ASSERT_TRUE(admob().showGift("gift_coins", 0, watched));
  play("wait 12\ntap SandboxAd.closeBtn");
  ASSERT_TRUE(admob().showGift("gift_coins", 0, skipped));
  play("wait 1");
  // Naming unit a sends the close to `watched`, with the reward it earned in its 12 seconds. The
  // failure that follows must reach neither listener.
  callBack("onDismissed", {5, "gift_default", "ca-app-pub/a", "net"});
  callBack("onShowFail", {5, "gift_default", "ca-app-pub/a", "net", "an ad ends only once"});
  EXPECT_THAT(watched.states(), ElementsAre(AD_SHOW, AD_REWARD_OK, AD_CLOSE));
  EXPECT_THAT(skipped.states(), ElementsAre(AD_SHOW));
  play("tap SandboxAd.closeBtn\nwait 0.2");
  EXPECT_THAT(skipped.states(), ElementsAre(AD_SHOW, AD_REWARD_FAIL, AD_CLOSE));
}

// The chained ad's value is multiplied by 0.5: 5000000 becomes 2500000, logged as 0.0025 beside
// the first ad's 0.005. It adds no show_ads_full_imp of its own, and its click has a separate
// event.
TEST_F(AdmobShow, AChainedAdIsScaledAndUncountedAndDoesNotColourTheFirst) {
  FIRhelper::perPostAdsNtFull2 = 0.5f;
  for (const char* placement : {"full_win", "full_2_win"}) admob().loadNativeFull(placement, {});
  play("wait 1\nmark");
  ASSERT_TRUE(admob().showNativeFull("full_win", {}, {}));
  ASSERT_TRUE(admob().showNativeFull("full_2_win", {.isShow2 = true}, {}));
  play("wait 0.5");
  // A null network name must still give a readable log entry, adsource_null.
  callBack("onClick", {3, "full_2_default", "unit", nullptr});
  EXPECT_THAT(events("show_ads_full"),
              ElementsAre("show_ads_full_imp", "show_ads_full_imp_0_nt", "show_ads_full2_nt_click"));
  EXPECT_THAT(traced("log", "onpaid"),
              ElementsAre("corvelkit: ads fullnt full_2_default admobmy onpaid v=2500000 perpost=0.5"));
  EXPECT_THAT(traced("log", "onAdImpression"), ElementsAre(HasSubstr("va=0.005 "), HasSubstr("va=0.0025 ")));
  EXPECT_THAT(traced("log", "onAdClickAd"), ElementsAre(HasSubstr("pl=full_2_win adplatform=admob net=adsource_null")));
  // This is the first ad's 5000000 divided by 1000; the chained ad would have left 2500.
  EXPECT_EQ(ads().FbntFullECPMCurr, 5000);
}

// A revenue of -0.005 arrives as -5000000. It is logged and dropped before it can become an
// impression event or a current or stored price.
TEST_F(AdmobShow, ANegativeValueIsNoPriceOfANativeAd) {
  play("set ads.admob.revenue -0.005");
  admob().loadNativeFull("full_win", {});
  play("wait 1\nmark");
  ASSERT_TRUE(admob().showNativeFull("full_win", {}, {}));
  play("wait 0.5");
  EXPECT_THAT(traced("log", "dropped the value"), ElementsAre(HasSubstr("-5000000")));
  EXPECT_THAT(events("ad_impression"), IsEmpty());
  EXPECT_EQ(ads().FbntFullECPMCurr, 0);
  play("expect not stored fbntfull_ecpm_curr");
}

TEST_F(AdmobShow, ADeferredShowThatIsRefusedFailsAndClosesTheOverlay) {
  AdListener show;
  admob().loadOpenAd("full_win", {});
  play("wait 1\nset ads.refusesShow true");
  waitOverlays().showWait4ShowFull();
  // A deferred show returns true and counts as showing before the plugin has answered, so the
  // refusal can come only through the callback.
  EXPECT_TRUE(admob().showOpenAd("full_win", 1, true, true, show));
  EXPECT_TRUE(admob().getPlOpenAd("full_win")->getShowing());
  play("wait 0.2");
  EXPECT_THAT(show.states(), ElementsAre(AD_SHOW_FAIL));
  EXPECT_FALSE(waitOverlays().obWaitAd->isShown());
}

// Two ads load from the test source, yet one ads_test event is sent.
TEST_F(AdmobShow, ATestAdIsReportedOnce) {
  play(R"(set ads.admob.source '"AdMob Network@@@"')");
  admob().loadNativeFull("full_win", {});
  admob().loadNtCl("cl_win", {});
  play("wait 1\nexpect pref mem_is_log_ttt 1");
  EXPECT_THAT(events("ads_test"), SizeIs(1));
  EXPECT_THAT(events("atn"), ElementsAre(testing::Not(HasSubstr("-"))));
  // Both log lines give the network as plain admob, without the "@@@" of the source name.
  EXPECT_THAT(traced("log", "net=admob id"), SizeIs(2));
  EXPECT_TRUE(ads().isQcThu);
}

} // namespace
} // namespace brixo
