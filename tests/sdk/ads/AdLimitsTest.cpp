/*
 * Runs the ad controller at the edges of its numbers and states: huge intervals, a removal of very
 * many hours, a step of zero, lists that shrink, missing adapters and an unknown screen density.
 * Tests store prefs through start(), then read the calls and events that the fakes recorded.
 */
#include "FakeNetworks.h"
#include "engine/window/Display.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AdLimits = FakeNetworks;

TEST_F(AdLimits, AHugeIntervalOfAPlacementDoesNotWrapRound) {
  max.ready = {"full"};
  // 3,000,000 s are 3,000,000,000 ms, above the 2,147,483,647 of a signed 32-bit number. Wrapped,
  // the interval would be negative and full_win could show after 60 s.
  start(R"(pref cf_ads_placement text '{"full_win":{"flag":1,"del_time":3000000}}')");
  ads().setTimeShowFull();
  play("clock +60");
  EXPECT_FALSE(ads().showFull("win", 5));
  EXPECT_TRUE(ads().showFull("lose", 5));
}

TEST_F(AdLimits, TheLastRewardedInterstitialIsRememberedAcrossAStart) {
  max.ready = {"full"};
  admob.ready = {"rwrw"};
  // The stored time is 100 s before the test's clock. Of the 240 s, 140 are left, so the first
  // request shows an ordinary ad and the one after +140 s the rewarded interstitial.
  start("pref cf_fullrw text 1,5,5,0,0,240\npref mem_fullrw_tshow int 1799999900");
  ads().showFull("win", 5);
  closeLast();
  play("clock +140");
  ads().showFull("win", 5);
  EXPECT_THAT(calls("show"), ElementsAre("6 show full full_win", "0 show rwrw full_win"));
}

TEST_F(AdLimits, ARemovalOfVeryManyHoursStillEnds) {
  start();
  AdsHelper::setRemoveAds(1, 1'193'047); // 1904 seconds in 32 bits
  EXPECT_EQ(AdsHelper::timePurchaseRemoveAdWithTime(), 1'800'000'000'000);
  // This passes the 1904 s of a wrapped value, so the removal must still hold. The next step
  // brings the total to over 4,294,969,200 s, the full length.
  play("clock +2000\nwait 6");
  EXPECT_TRUE(AdsHelper::isRemoveAds(0));
  play("clock +4294967300\nwait 6");
  EXPECT_FALSE(AdsHelper::isRemoveAds(0));
}

TEST_F(AdLimits, AMilestoneStepOfZeroLogsNone) {
  max.ready = {"gift"};
  start("pref count_gift_4_point int 100");
  ads().StepPoint4LogVipAds = 0;
  EXPECT_EQ(ads().showGift("coins", 5, {}), GiftStarted);
  EXPECT_THAT(events("SR_"), IsEmpty());
}

TEST_F(AdLimits, ASecondControllerDoesNothing) {
  start();
  scene().createNode("Second").add<AdsHelper>();
  play("wait 1");
  EXPECT_THAT(events("splash_session"), IsEmpty());
  EXPECT_EQ(ads().adsApplovinMax.get(), &max);
}

TEST_F(AdLimits, AListThatShrinksUnderAPendingBannerEndsTheWalk) {
  start("pref cf_step_banner text 'cir:6,8#re:0'");
  ads().onAdsInitSuc();
  ads().showBanner();
  StepLists& lists = ads().mediation().lists;
  lists.listStepShowBNCircle.clear();
  lists.listStepShowBNRe.clear();
  ads().prebannerwhenCloseNtCl();
  // The request is still waiting when its lists are emptied. Its failure finds no next entry and
  // ends in one error event.
  AdCallBack(FakeAdapter::views.back())(AD_LOAD_FAIL);
  EXPECT_THAT(events("Err"), ElementsAre("ErrShowBanner"));

  // An index before the start of an empty list must not be used for reading from it.
  lists.idxBNShowCircle = -1;
  ads().showBanner();
  EXPECT_THAT(calls("show"), ElementsAre("6 show banner bn_", "6 show banner bn_"));
}

TEST_F(AdsTest, AControllerWithoutAdaptersOrOverlaysRefusesEverything) {
  auto controller = std::make_unique<AdsHelper>();
  Node& root = scene().createNode("Ads");
  controller->adsAdmob = root.add<FakeAdapter>(0); // registers AdMob's empty slot
  root.attach(std::move(controller));
  play("wait 8");
  ads().showBanner("win", {.flagCollapse = 1});
  ads().showRectNt("win", 0, 0, 1, 1, 0, 0);
  ads().configWithRegion(true);
  ads().destroyBanner();
  EXPECT_FALSE(ads().showFull("win", 5, {.isWaitAd = true}));
  EXPECT_EQ(ads().showGift("coins", 5, {}), GiftNoAd);
}

TEST_F(AdsTest, AnUnknownDensityGivesTheBannerAPointToAPixel) {
  startAds("wait 1");
  ads().showBanner();
  service<Display>().dpi = 0;
  ads().showBanner();
  // Without a density, pixels cannot be converted to points, so the width of 540 is passed on
  // unchanged.
  play("expect seen max 'setBannerWidth(\"max-banner\", 540)'");
}

} // namespace
} // namespace brixo
