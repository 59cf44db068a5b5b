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

  int ends = 0;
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
  EXPECT_FALSE(chooser);
}

TEST_F(ChooserStep, TheAgeStopsAtItsBoundAndARuleCanForbidTheInterstitial) {
  startAsking(2);
  corvel::sdk::AdsHelper::Instance().getCfAdsPlacement("full_chooseage", 3)->flagShow = 0;
  for (int taps = 0; taps < 15; ++taps) play("tap ChooseAgeCtr.LeftBtn");
  play(R"(expect text ChooseAgeCtr.Agetxt 5
          mark
          tap ChooseAgeCtr.ConfirmBtn
          wait 1
          expect not seen log full_chooseage
          expect not shown SandboxAd)");
  EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace brixo
