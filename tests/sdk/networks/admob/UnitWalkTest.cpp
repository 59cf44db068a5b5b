/*
 * Drives the AdMob adapter against a sandbox plugin and checks which units a placement requests,
 * in what order, and what the listener hears. A test fills a placement's unit list, declares some
 * units empty, starts a load and lets a play script advance the time. It then compares the
 * recorded plugin calls, counted since the last mark, with the listener's states.
 */
#include "AdmobTest.h"

namespace brixo {
namespace {

struct AdmobWalk : AdmobTest {
  AdmobWalk() { startAdmob(); }

  static AdPlacementFull& full() { return *admob().getPlFull("", false); }
  static AdPlacementFull& page() { return *admob().getPlNtPgFull(""); }

  AdListener load;
};

TEST_F(AdmobWalk, APacedWalkWaitsBetweenUnitsAndRetriesOnlyTheLast) {
  setUnits(full().adECPM, {"a", "b"});
  emptyUnits({"a", "b"});
  admob().toTryLoad = 2;
  AdsAdmobMy::timeDeltaLoad = 45;
  admob().loadFull("full_win", load);
  play("wait 31");
  EXPECT_THAT(calls(), ElementsAre("loadFull(full_default, a, 0)"));
  // The 45 set above has become 30, so b is requested soon after the 31 seconds waited. With 45
  // the two requests for b would not fit into the next 32.5 seconds.
  EXPECT_EQ(AdsAdmobMy::timeDeltaLoad, 30);
  play("mark\nwait 32.5");
  EXPECT_THAT(calls(), ElementsAre("loadFull(full_default, b, 1)", "loadFull(full_default, b, 1)"));
  EXPECT_THAT(load.states(), IsEmpty());
  play("wait 1.5");
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_FAIL));
}

TEST_F(AdmobWalk, NewUnitsRestartTheWalkOnceAndAForeignIdEndsItUnanswered) {
  setUnits(admob().getPlOpenAd("")->adECPM, {"a", "b", "bad", "d"});
  emptyUnits({"a", "b"});
  admob().loadOpenAd("win", load);
  // Raised while a is still being requested, the flag starts the walk over once, hence a, a, b.
  // The walk then ends at bad without reaching d.
  admob().openadisnew = true;
  play("wait 5");
  EXPECT_THAT(calls(), ElementsAre(HasSubstr(" a)"), HasSubstr(" a)"), HasSubstr(" b)")));
  EXPECT_THAT(load.states(), IsEmpty());
  EXPECT_FALSE(admob().getPlOpenAd("")->isLoading);
}

TEST_F(AdmobWalk, ANewLoadOvertakesTheRetryOfAnOldOne) {
  play("set ads.fills false");
  admob().loadFull("full_win", {});
  // The first load has failed and its retry is pending. A retry that still ran would show as a
  // third call below.
  play("wait 0.5\nset ads.fills true\nset ads.delay 2");
  admob().loadFull("full_win", load);
  play("wait 4");
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_OK));
  EXPECT_THAT(calls(), SizeIs(2));
}

TEST_F(AdmobWalk, LoadingAllAnswersAtTheFirstAdAndADroppedAdIsLoadedAgain) {
  AdsAdmobMy::flagLoadAll = 0x01;
  setUnits(full().adECPM, {"a", "b", "c"}, 0);
  // With b alone able to fill, the two failures stay unheard: the listener gets a single
  // AD_LOAD_OK.
  emptyUnits({"a", "c"});
  admob().loadFull("full_default", load);
  EXPECT_THAT(calls(), SizeIs(3));
  play("wait 1");
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_OK));
  EXPECT_EQ(admob().getFullLoaded("full_default"), 1);
  admob().clearCurrFull("full_default");
  EXPECT_EQ(admob().getFullLoaded("full_default"), 0);

  play("set ads.units.ca-app-pub/a.fills true");
  admob().loadFull("full_default", {});
  play("wait 1\nmark");
  admob().clearCurrFull("full_default");
  EXPECT_EQ(admob().getFullLoaded("full_default"), 2);
  ASSERT_TRUE(admob().showFull("full_win", 0, false, {}));
  play("wait 1\ntap SandboxAd.closeBtn\nwait 0.2\nexpect seen log id=ca-app-pub/a-is=True");
  EXPECT_EQ(admob().getFullLoaded("full_default"), 1);
}

TEST_F(AdmobWalk, APlacementWithoutUnitsFailsInBothModes) {
  setUnits(full().adECPM, {});
  setUnits(page().adECPM, {});
  page().adECPM2.reset();
  for (const int mode : {0, 255}) {
    AdsAdmobMy::flagLoadAll = mode;
    admob().loadFull("full_win", load);
    admob().loadNtPgFull("full_win", load);
  }
  admob().dicPLBanner.clear();
  admob().dicPLBnNt.clear();
  admob().dicPLNativeCl.clear();
  for (const auto loadView : {&AdsBase::loadBanner, &AdsBase::loadBnNt, &AdsBase::loadNtCl}) {
    (admob().*loadView)("home", load);
  }
  // Two modes times two loads make four failures, and the three views add one each.
  EXPECT_EQ(load.count(AD_LOAD_FAIL), 7);
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(AdmobWalk, APagesListsWalkApartAndPassOverAForeignId) {
  setUnits(page().adECPM, {"bad", "a"});
  setUnits(*page().adECPM2, {"b", "c"});
  emptyUnits({"b"});
  admob().loadNtPgFull("full_win", load);
  play("wait 4");
  EXPECT_THAT(calls(), ElementsAre(HasSubstr("2, b, 0)"), HasSubstr("1, a, 1)"), HasSubstr("2, c, 1)")));
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_OK));

  // Here a stays loaded, whereas c, whose entry ends in the number 2, no longer counts as loaded.
  callBack("onShowed", {15, "full_default", "ca-app-pub/a,x;ca-app-pub/a;ca-app-pub/c,2", "net"});
  EXPECT_TRUE(page().adECPM.list[1]->isLoaded);
  EXPECT_FALSE(page().adECPM2->list[1]->isLoaded);
}

TEST_F(AdmobWalk, APageThatFailedToShowIsWholeAgainWithoutACallback) {
  admob().loadNtPgFull("full_win", {});
  play("wait 1\nmark");
  callBack("onShowFail", {15, "full_default", "unit", "net", "broke"});
  admob().loadNtPgFull("full_win", {});
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_TRUE(page().isloaded && !page().isLoading);
}

TEST_F(AdmobWalk, LoadingAllCompletesAPageThatHasOnlyItsTopUnit) {
  AdsAdmobMy::flagLoadAll = 0x20;
  setUnits(page().adECPM, {"a", "b"});
  setUnits(*page().adECPM2, {"c"});
  emptyUnits({"b", "c"});
  admob().loadNtPgFull("full_win", load);
  // The first load got a alone and failed. c stays empty, so it is b, from the same list as a,
  // that completes the page.
  play("wait 1\nset ads.units.ca-app-pub/b.fills true");
  admob().loadNtPgFull("full_win", load);
  play("wait 1");
  EXPECT_THAT(load.states(), ElementsAre(AD_LOAD_FAIL, AD_LOAD_OK));
  EXPECT_TRUE(admob().showNtPgFull("full_win", 0, false, {}));
}

} // namespace
} // namespace brixo
