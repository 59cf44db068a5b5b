/*
 * Tests the ad that greets a player who comes back to the app. Whether it appears depends on the
 * time away and on a banner click before leaving; while it is open the game stands still, and
 * listeners hear one pause and one resume. The last test sends platform messages to the bridge and
 * checks what is stored and passed on.
 */
#include "sdk/ads/GameAdsHelperBridge.h"
#include "sdk/core/GameFreeze.h"
#include "support/AdsTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;

struct ReturnToApp : AdsTest {
  // The time away is a jump of the clock between pause and resume; the half second after it lets
  // the return be handled.
  void leaveFor(int seconds) { play(fmt::format("pause\nclock +{}\nresume\nwait 0.5", seconds)); }

  std::vector<bool> pauses;
  // Declared after `pauses`, which it writes to, so it is destroyed first and cannot write to a
  // vector that is gone.
  Subscription listener = gameFreeze().CBPauseGame.subscribe([this](bool paused) { pauses.push_back(paused); });
};

TEST_F(ReturnToApp, AnInterstitialFreezesTheGameUntilItCloses) {
  startAds();
  ads().loadFull4ThisTurn("default", 5);
  // The limit is 20 seconds and includes its end: 19 bring no ad, 20 do.
  leaveFor(19);
  play("expect not shown SandboxAd");
  leaveFor(20);
  EXPECT_EQ(frameClock().timeScale, 0);
  play("expect seen event show_ads_full_resume\ntap SandboxAd.closeBtn\nwait 0.1\nexpect not shown AdsHelper.obWaitAd");
  EXPECT_EQ(frameClock().timeScale, 1);
  // The return without an ad must add nothing here, so one pair covers both returns.
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(ReturnToApp, ThePluginsAdEndsUnderTheNameThatItBeganWith) {
  play("pref cf_open_ad_type int 0\npref cf_open_ad_formatopen int 0");
  startAds();
  leaveFor(30);
  // Both clicks are logged, but attribution counts one for the whole ad.
  play(R"(expect seen event show_ads_full_imp_0_oad
          tap SandboxAd.clickBtn
          tap SandboxAd.clickBtn
          tap SandboxAd.closeBtn
          wait 0.2
          expect count log onAdClickAd 2
          expect count attribution ads_click 1
          expect seen log "onAdShowEnd adformat=openad pl=full_resume"
          expect not seen log "onAdShowEnd key=")");
  EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(ReturnToApp, AClickedBannerSparesThePlayerTheAd) {
  startAds();
  ads().loadFull4ThisTurn("default", 5);
  ads().showBanner();
  play("wait 1\ntap SandboxBanner.clickBtn");
  // The click accounts for this absence only. The next one, just as long, brings the ad again.
  leaveFor(30);
  play("expect not shown SandboxAd");
  leaveFor(30);
  play("expect shown SandboxAd");
}

TEST_F(AdsTest, ConsentMessagesReachTheListenersAndShortMessagesDoNoHarm) {
  startAds();
  std::vector<std::string> heard;
  const Subscription listener = GameAdsHelperBridge::CBRequestGDPR.subscribe(
      [&](int state, const std::string& text) { heard.push_back(fmt::format("{} {}", state, text)); });
  // These messages carry no text at all, and the tracking answer among them must not store a
  // choice.
  for (const char* method : {"requestIDFACallBack", "onAppOpenAdLoadResult", "onAppOpenAdPaidEvent",
                             "onAppOpenAdClicked", "onAppOpenAdShowFailed", "onAppOpenAdDismiss"}) {
    sandbox().sendMessage(0, "GameAdsHelperBridge", method);
  }
  // "status3" is stored as 1, and neither it nor the consent messages may start MAX.
  play(R"(wait 0.1
          expect not stored user_allow_track_ads
          message GameAdsHelperBridge requestIDFACallBack status3
          message GameAdsHelperBridge AndroidCBOnShowCMP form
          message GameAdsHelperBridge iOSCBCMP consent
          wait 0.1
          expect pref user_allow_track_ads 1
          expect not seen max initialize
          expect seen log "corvelkit: GameAdsHelperBridge AndroidCBOnShowCMP"
          expect seen log "corvelkit: GameAdsHelperBridge iOSCBCMP=consent")");
  // The number tells the messages apart: 0 for AndroidCBOnShowCMP, 1 for iOSCBCMP.
  EXPECT_THAT(heard, ElementsAre("0 form", "1 consent"));
}

} // namespace
} // namespace brixo
