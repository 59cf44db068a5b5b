/*
 * Plays scripted taps and waits against the sandbox's ad stage and checks which moments reach the
 * callback of an ad, when the game's sounds are held, and where a banner lies. The stage comes
 * from the sandbox, and play() moves time on between the steps.
 */
#include "sandbox/ads/AdStage.h"

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "sandbox/ads/SandboxBanner.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using enum AdMoment;
using testing::ElementsAre;

using AdStageTest = SdkCoreTest;

TEST_F(AdStageTest, ALaterAdLiesOnTopAndKeepsItsCloseTimeInAFrozenGame) {
  AdStage& stage = sandbox().standIn<AdStage>();
  std::vector<AdMoment> first, second;
  frameClock().timeScale = 0;
  stage.show({"max", "interstitial", "unit"}, {}, [&](AdMoment moment) { first.push_back(moment); });
  stage.show({"admob", "native", "unit"}, {.delay = 2, .closeAfter = 3},
             [&](AdMoment moment) { second.push_back(moment); });
  // The second ad appears after 2 s and can be closed 3 s later, at 5 s: the tap at 4.8 s does
  // nothing, the one at 5.1 s closes it.
  play("wait 4.8\ntap 490,50\nwait 0.3");
  EXPECT_THAT(second, ElementsAre(Shown, Paid));
  play("tap 490,50\nwait 0.1");
  EXPECT_THAT(second, ElementsAre(Shown, Paid, Closed));
  EXPECT_THAT(first, ElementsAre(Shown, Paid));
}

TEST_F(AdStageTest, AnAdOnTheScreenHoldsTheGamesSoundsUntilTheLastOneCloses) {
  AdStage& stage = sandbox().standIn<AdStage>();
  std::vector<AdMoment> moments;
  stage.show({"max", "interstitial", "unit"}, {}, [&](AdMoment moment) { moments.push_back(moment); });
  // The hold comes with the ad's appearance, not with the call to show().
  EXPECT_FALSE(audio().isHeld());
  play("wait 0.5");
  stage.show({"admob", "native", "unit"}, {}, [](AdMoment) {});
  play("wait 0.5");
  ASSERT_THAT(moments, ElementsAre(Shown, Paid));
  EXPECT_TRUE(audio().isHeld());
  // Resuming the engine must not release the hold that the ads still have.
  engine().setPaused(true);
  engine().setPaused(false);
  EXPECT_TRUE(audio().isHeld());
  play("tap 490,50\nwait 0.1");
  EXPECT_TRUE(audio().isHeld());
  play("tap 490,50\nwait 0.1");
  EXPECT_FALSE(audio().isHeld());
}

TEST_F(AdStageTest, ABannerTakesItsPlaceAndSize) {
  SandboxBanner& banner = SandboxBanner::create({"admob", "rectangle", "unit", "rect_default"});
  EXPECT_EQ(banner.screenArea(), (Rect{0, 0, 540, 80}));
  banner.setLook({.edge = SandboxBanner::Edge::Top, .size = {800, 660}, .isClosable = true});
  // The look's size is halved: 800 x 660 becomes 400 x 330. Centred in a width of 540, x is (540 -
  // 400) / 2 = 70.
  EXPECT_EQ(banner.screenArea(), (Rect{70, 630, 400, 330}));
  banner.node().show();
  play("wait 0.1\ntap SandboxBanner.closeBtn\nexpect not shown SandboxBanner");
}

} // namespace
} // namespace brixo
