/*
 * Shows and hides the AdMob adapter's banner-like formats and checks the plugin calls, analytics
 * events and listener states that follow. A table describes the formats, and the parameterised
 * tests run one script over every row of it. The AdmobBanner tests cover what differs between
 * formats: priority units, reload timing, and how a plain banner and a collapsible give way to
 * each other. Most tests step the plugin in time with the script; two let its thread run free and
 * poll for results instead.
 */
#include "AdmobTest.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {
namespace {

constexpr int bottom = 1;

struct View {
  const char* name;
  // The log lines must carry this text right after their name. The test sets currPlacement to menu
  // while the rows pass home to the show, so the pl value tells which of the two a format reports.
  const char* reported;
  bool (*show)(AdCallBack);
  void (AdsBase::*hide)();
  // What the second pass, the one that loads and shows, must record, in exactly this order.
  Lines javaCalls, events;
};

// Looked up at each call, because the table below is initialised before a test has started the
// SDK.
AdsBase& adapter() { return *AdsHelper::Instance().adsAdmobMy; }

// In each row the show reaches the plugin before the load does: without a ready ad the adapter
// announces the view first and then requests its ad.
const View views[] = {
    {"banner",
     "adformat=banner pl=menu",
     [](AdCallBack cb) { return adapter().showBanner("home", bottom, -2, -2, cb, 0, false); },
     &AdsBase::hideBanner,
     {"showBanner(bn_default, 1, -2, -2, 0, False, 0)", "loadBanner(bn_default, banner, False)", "hideBanner()"},
     {"show_ads_bn", "show_ads_bn_nm_0"}},
    {"collapsible",
     "adformat=banner_collapse pl=home",
     [](AdCallBack cb) { return adapter().showCollapseBanner("home", bottom, 320, -2, 0.5f, cb); },
     &AdsBase::hideCollapseBanner,
     {"showBannerCl(cl_default, 1, 320, -2, 0, False, 0.5)", "loadBannerCl(cl_default, collapsible, False)",
      "hideBannerCl()"},
     {"show_ads_banner_cletr", "show_ads_bn", "show_ads_bn_cl_0"}},
    {"rectangle",
     "adformat=banner_rect pl=home",
     [](AdCallBack cb) { return adapter().showRectBanner("home", 2, 300, -2, 4, 8, cb); },
     &AdsBase::destroyRectBanner,
     {"showBannerRect(rect_default, 2, 300, -2, 4, 8)", "loadBannerRect(rect_default, rectangle)", "hideBannerRect()"},
     {"show_ads_bn", "show_ads_bn_rect_0"}},
    {"nativeBanner",
     "adformat=native_banner pl=menu",
     [](AdCallBack cb) { return adapter().showBnNt("home", bottom, -2, -2, cb, 0); },
     &AdsBase::destroyBnNt,
     {"showBnNt(bn_default, 1, -2, -2, 0, False, 0, 0, 20)", "loadBnNt(bn_default, nt-banner, False)", "hideBnNt()"},
     {"show_ads_nt", "show_ads_nt_bn"}},
    {"nativeRectangle",
     "adformat=native_custome pl=menu",
     [](AdCallBack cb) { return adapter().showRectNt("home", 0, 1, 320, 200, 2, -3, cb); },
     &AdsBase::hideRectNt,
     {"showRectNt(rectnt_default, 0, 1, 320, 200, 2, -3)", "loadRectNt(rectnt_default, nt-rectangle)", "hideRectNt()"},
     {"show_ads_nt", "show_ads_nt_bn"}}};

struct AdmobViews : AdmobTest, testing::WithParamInterface<View> {};

// Three shows share one listener. The first finds no fill, the second loads and shows, and the
// third returns true and must cause no load call, which proves that hiding kept the ad.
TEST_P(AdmobViews, FailsThenLoadsShowsPaysAndKeepsItsAdWhileHidden) {
  const View& view = GetParam();
  startAdmob();
  whereabouts().currPlacement = "menu";
  AdListener listener;
  play("set ads.fills false");
  EXPECT_FALSE(view.show(listener));
  play("wait 1\nexpect not shown SandboxBanner\nset ads.fills true");
  (adapter().*view.hide)();
  ads().hideBanner();

  play("mark");
  EXPECT_FALSE(view.show(listener));
  play("until 1 shown SandboxBanner\nwait 0.1\ntap SandboxBanner.clickBtn\nwait 0.1");
  (adapter().*view.hide)();
  play("expect not shown SandboxBanner");
  EXPECT_EQ(calls(), view.javaCalls);
  EXPECT_EQ(events("show_ads_"), view.events);
  EXPECT_THAT(traced("log", fmt::format("onAdImpression {} ", view.reported)),
              ElementsAre(HasSubstr("originva=100000")));
  EXPECT_THAT(traced("log", fmt::format("onAdClickAd {} ", view.reported)), SizeIs(1));

  play("mark");
  EXPECT_TRUE(view.show(listener));
  play("wait 1\nexpect shown SandboxBanner");
  EXPECT_THAT(calls("load"), IsEmpty());
  // This is the listener's whole history over the three shows: one failed load, one good load, and
  // no second load for the last show.
  EXPECT_THAT(listener.states(), ElementsAre(AD_LOAD_FAIL, AD_LOAD_OK, AD_SHOW));
}

TEST_P(AdmobViews, ServesWhileThePluginsThreadRunsFree) {
  const View& view = GetParam();
  startAdmob();
  // The plugin now answers from its own thread at a moment that no fixed wait can foresee. The
  // test therefore polls for the impression and click lines before it takes the next step.
  sandbox().setLockstep(false);
  AdListener listener;
  view.show(listener);
  ASSERT_TRUE(session.until(600, [&] { return !traced("log", "onAdImpression").empty(); }));
  play("wait 0.1\ntap SandboxBanner.clickBtn\nuntil 600 seen log onAdClickAd");
  (adapter().*view.hide)();
  EXPECT_TRUE(view.show(listener));
  EXPECT_THAT(listener.states(), ElementsAre(AD_LOAD_OK, AD_SHOW));
}

// GoogleTest builds the test names from the name column, so a new row needs a unique name of
// letters, digits or underscores, such as nativeBanner.
INSTANTIATE_TEST_SUITE_P(Formats, AdmobViews, testing::ValuesIn(views),
                         [](const auto& view) { return view.param.name; });

struct AdmobBanner : AdmobTest {
  AdmobBanner() {
    // Has to be stored before startAdmob, so that whatever reads the preference during the start
    // already finds it.
    play("pref cf_step_banner text 'cir:0#re:'");
    startAdmob();
  }

  static AdECPMs& units() { return admob().getPlBanner("", 0)->adECPM; }
  // Records cl_home as the current placement in AdsHelper before calling the adapter directly. The
  // collapsible goes to position 2 with width 320, which lets a test recognise what a replacing
  // banner took over from it.
  static void showCollapsible(int flagShow) {
    ads().getCfAdsPlacement("cl_home", flagShow);
    ads().memPlacementBn = ads().memPlacementCl = "cl_home";
    admob().showCollapseBanner("cl_home", 2, 320, -2, 0, {});
  }

  AdListener listener;
};

TEST_F(AdmobBanner, AHighPriorityShowStopsAtTheLastHighUnit) {
  // The last argument is the index of the last high unit, so a and b are high and c is not. c
  // could fill, yet it must not be requested by a high-priority show.
  setUnits(units(), {"a", "b", "c"}, 1);
  emptyUnits({"a", "b"});
  admob().showBanner("bn_home", bottom, -2, -2, listener, 0, true);
  play("wait 2");
  EXPECT_THAT(calls("load"), ElementsAre(HasSubstr(" a,"), HasSubstr(" b,")));
  EXPECT_THAT(listener.states(), ElementsAre(AD_LOAD_FAIL));
}

TEST_F(AdmobBanner, TheUnitThatThePluginNamesIsMarkedAndReloadsAtItsFirstShow) {
  setUnits(units(), {"a", "b"});
  emptyUnits({"a"});
  admob().bnnmisnew = false;
  admob().loadBanner("bn_home", {});
  play("wait 0.5");
  units().rebuild("ca-app-pub/new;ca-app-pub/a", ';');
  play("wait 0.5\nmark");
  EXPECT_EQ(units().firstLoaded(), 2);
  EXPECT_TRUE(admob().showBanner("bn_home", bottom, -2, -2, {}, 0, false));
  play("wait 0.2");
  // The show succeeds with the ad at hand and at the same time requests new, the unit that now
  // heads the rebuilt list.
  EXPECT_THAT(calls("load"), ElementsAre("loadBanner(bn_default, new, False)"));
}

TEST_F(AdmobBanner, TheReloadClockRunsOnGameTimeWhileTheBannerShows) {
  config().timeAutoReloadBanner = 5;
  ads().showBanner("home");
  play("wait 1\nmark");
  // With game time stopped, 10 real seconds bring no reload. Once it runs again, 6 seconds
  // complete the interval of 5 once, and the 10 seconds after hiding would have held two more
  // reloads if the clock still ran.
  frameClock().timeScale = 0;
  play("wait 10");
  EXPECT_THAT(calls("load"), IsEmpty());
  frameClock().timeScale = 1;
  play("wait 6");
  ads().hideBanner();
  play("wait 10");
  EXPECT_THAT(calls("load"), SizeIs(1));
}

TEST_F(AdmobBanner, APlainBannerReplacesACollapsibleThatIsCollapsedTimesOutOrFails) {
  // After a collapse or a timeout the plain banner comes at position 1, after a failed load at the
  // collapsible's own position 2. The timeout lies between 14 and 16 seconds. The failing case has
  // to stay last, because it leaves the collapsible's fills switched off.
  const std::pair<const char*, const char*> endings[] = {
      {"wait 1\ntap SandboxBanner.closeBtn\nwait 1", "showBanner(bn_default, 1, 320"},
      {"wait 14\nexpect not seen java showBanner(\nwait 2", "showBanner(bn_default, 1, 320"},
      {"set ads.admob.collapsible.fills false\nwait 1", "showBanner(bn_default, 2, 320"}};
  for (const auto& [script, banner] : endings) {
    play("mark");
    showCollapsible(2);
    play(script);
    EXPECT_THAT(calls("showBanner("), ElementsAre(HasSubstr(banner))) << script;
    EXPECT_THAT(calls("hideBannerCl"), SizeIs(1));
    ads().hideBanner();
    admob().destroyCollapseBanner();
  }
}

TEST_F(AdmobBanner, TheBannerMakesWayForANativeCollapsibleAndReturnsAfterIt) {
  std::vector<AD_State> told;
  const Subscription listening = AdsHelper::CB4BnCl.subscribe([&](auto&, AD_State state) { told.push_back(state); });
  const auto show = [] { return admob().showNtCl("cl_win", bottom, -2, 0, false, {}); };
  ads().showBanner("home");
  EXPECT_FALSE(show());
  admob().loadNtCl("cl_win", listener);
  // With showFails set, show() still returns true: it reports that an ad was handed over, and the
  // failure arrives later as AD_SHOW_FAIL.
  play("wait 1\nset ads.showFails true");
  EXPECT_THAT(listener.states(), ElementsAre(AD_LOAD_OK));
  EXPECT_TRUE(show());
  play("wait 0.1\nset ads.showFails false\nmark");

  EXPECT_TRUE(show());
  play("wait 0.1");
  callBack("onDismissed", {6, "cl_win_lose2", "unit", "net"}); // it was never counted as open
  EXPECT_THAT(calls("showBanner"), IsEmpty());
  play("tap SandboxBanner.clickBtn\ntap SandboxBanner.clickBtn\ntap SandboxBanner.closeBtn\nwait 1.2");
  // Both the made-up dismissal and the real one are told as AD_CLOSE, but only the real one brings
  // the banner back.
  EXPECT_THAT(told, ElementsAre(AD_SHOW_FAIL, AD_SHOW, AD_CLOSE, AD_CLOSE));
  EXPECT_THAT(calls("(cl_default"), ElementsAre("showNativeCl(cl_default, 1, -2, 0, False, False)",
                                                "loadNativeCl(cl_default, nt-collapsible, 0, 0)"));
  EXPECT_THAT(calls("showBanner"), ElementsAre("showBanner(bn_default, 1, 0, -2, 0, False, 0)"));
  EXPECT_THAT(events("_nt"), testing::IsSupersetOf({"show_ads_nt", "show_ads_nt_cl", "ads_ntcl_imp", "ads_ntcl_load"}));
  // The ad was tapped twice, yet the attribution hears of one click.
  EXPECT_THAT(traced("attribution", "ads_click"), SizeIs(1));
}

TEST_F(AdmobBanner, ANativeCollapsibleServesWhileThePluginsThreadRunsFree) {
  sandbox().setLockstep(false);
  admob().loadNtCl("cl_win", listener);
  ASSERT_TRUE(session.until(600, [&] { return listener.count(AD_LOAD_OK) > 0; }));
  ASSERT_TRUE(admob().showNtCl("cl_win", bottom, -2, 0, false, {}));
  ASSERT_TRUE(session.until(600, [] { return ads().ntclCountShowing == 1; }));
  play("wait 0.1\ntap SandboxBanner.clickBtn\ntap SandboxBanner.closeBtn");
  ASSERT_TRUE(session.until(600, [] { return ads().ntclCountShowing == 0; }));
  play("expect count event ads_ntcl_imp 1\nexpect count log onAdClickAd 1");
}

TEST_F(AdmobBanner, ThePluginRefreshesANativeBannerOnlyWhileItShows) {
  const auto show = [] { admob().showBnNt("home", bottom, -2, -2, {}, 0); };
  play("pref cf_bnnt_refresh int 10");
  show();
  play("wait 5");
  show();
  play("wait 20\nexpect count event show_ads_nt_bn 3");
  admob().hideBnNt();
  show();
  // A refresh without fill leaves the old ad on screen. Once fills return, the next refresh brings
  // the fourth event.
  play("set ads.fills false\nwait 15\nexpect shown SandboxBanner\nset ads.fills true");
  play("wait 10\nexpect count event show_ads_nt_bn 4");
  admob().hideBnNt();
  play("wait 30\nexpect count event show_ads_nt_bn 4\nexpect not shown SandboxBanner");
  // The refreshes happen inside the plugin, so four events go with one load call from this side.
  EXPECT_THAT(calls("load"), SizeIs(1));
}

TEST_F(AdmobBanner, ADestroyedCollapsibleHasNoAdToShow) {
  showCollapsible(1);
  play("wait 1");
  admob().destroyCollapseBanner();
  EXPECT_FALSE(admob().showCollapseBanner("cl_home", bottom, 320, -2, 0, listener));
  play("wait 1\nexpect shown SandboxBanner");
  EXPECT_THAT(listener.states(), ElementsAre(AD_LOAD_OK));
}

TEST_F(AdmobBanner, ANativeCollapsibleWalksOrLoadsAllAndFailsOnce) {
  setUnits(admob().getPlNtCl("")->adECPM, {"a", "bad"});
  play("set ads.fills false");
  // Mode 0 requests a first and bad after it, while 0x10 requests both at once. Either way two
  // units fail and the listener hears one AD_LOAD_FAIL per load.
  for (const auto& [mode, atOnce] : {std::pair(0, 1), {0x10, 2}}) {
    AdsAdmobMy::flagLoadAll = mode;
    play("mark");
    admob().loadNtCl("cl_win", listener);
    EXPECT_THAT(calls(), SizeIs(atOnce));
    play("wait 0.9\nexpect count event ads_ntcl_load_0 2");
  }
  EXPECT_THAT(listener.states(), ElementsAre(AD_LOAD_FAIL, AD_LOAD_FAIL));
}

} // namespace
} // namespace brixo
