/*
 * Runs the language and age choosers from scripts and checks that ending them fires the finish
 * callback exactly once. The remote value, 1 for the language or 2 for the age, is set before the
 * app starts. The age tests set the ad rule before confirming, because the confirm is what leads
 * to the interstitial.
 */
#include "sdk/ads/AdsHelper.h"
#include "sdk/shell/SDKManager.h"
#include "sdk/shell/choosers/ChooserWrapper.h"
#include "support/AppTest.h"

namespace brixo {
namespace {

struct ChooserStep : AppTest {
  void startAsking(int wanted) {
    play("pref cf_open_ad_showat int 0\nremote cf_show_langage " + std::to_string(wanted) + "\nstart\nwait 3");
  }
  void setAdRule(int flagShow) {
    auto& ads = corvel::sdk::AdsHelper::Instance();
    // With these thresholds at zero, flagShow is what differs between the two interstitial tests.
    ads.currConfig->fullLevelStart = ads.currConfig->fullTimeStart = ads.currConfig->fullSessionStart = 0;
    ads.getCfAdsPlacement("full_chooseage", 3)->flagShow = flagShow;
    ads.loadFull4ThisTurn("full_chooseage", 1);
    play("wait 10");
  }

  int ends = 0;
  // The lambda writes to ends through this, so the subscription is declared after ends and
  // destroyed before it.
  Subscription ended = SDKManager::CBFinishShowLanAge.subscribe([this](int) { ++ends; });
};

TEST_F(ChooserStep, EndsOnceHoweverOftenItIsClosed) {
  startAsking(1);
  const Ref<WrapperChoiseLang> chooser = SDKManager::Instance().popupParent()->findBelow<WrapperChoiseLang>();
  EXPECT_EQ(whereabouts().currPlacement, "choose_lang");
  EXPECT_EQ(ends, 0);
  chooser->onClose();
  chooser->onClose();
  play("wait 0.1\nexpect not shown WrapperChoiseAge\nexpect pref mem_show_langage 1");
  EXPECT_EQ(ends, 1);
  // The Ref was never reassigned, so a false here shows that the closed chooser is gone.
  EXPECT_FALSE(chooser);
}

TEST_F(ChooserStep, TheAgeStopsAtItsBoundAndTheInterstitialFollows) {
  startAsking(2);
  setAdRule(1);
  for (int taps = 0; taps < 15; ++taps) play("tap ChooseAgeCtr.LeftBtn");
  play("expect text ChooseAgeCtr.Agetxt 5\ntap ChooseAgeCtr.ConfirmBtn\nuntil 2 shown SandboxAd");
  EXPECT_EQ(ends, 1);
}

TEST_F(ChooserStep, ARuleCanForbidTheInterstitial) {
  startAsking(2);
  setAdRule(0);
  play("tap ChooseAgeCtr.ConfirmBtn\nwait 2\nexpect not shown SandboxAd");
  EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace brixo
