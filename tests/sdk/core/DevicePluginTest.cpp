/*
 * Calls the game's device helpers and compares the Java calls they cause with the names, argument
 * order and numbers that the plugin takes. Other tests let the plugin fail, ask twice for the
 * consent form, and wait for a country code that arrives through a callback.
 */
#include "sdk/core/AdSkip.h"
#include "sdk/core/DeviceUtilClient.h"
#include "sdk/shell/GameHelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using DevicePluginTest = SdkCoreTest;
using testing::ElementsAre;

TEST_F(DevicePluginTest, CallsReachThePluginWithItsOwnNamesAndOrder) {
  EXPECT_EQ(GameHelper::pushNotify(3600, "T", "M"), 1);
  GameHelper::Vibrate(Type_vibreate::Vib_Light);
  // A value outside the enumeration still vibrates, with 60 and 35. The Vib_Max call further down
  // leaves no trace, because the setting is off by then.
  GameHelper::Vibrate(static_cast<Type_vibreate>(-4));
  GameHelper::ChangeSettingVibrate(false);
  GameHelper::Vibrate(Type_vibreate::Vib_Max);
  // The second argument of the Java call follows this setting: 3 passes 0, while 1 passes 97.
  for (const int logicSkip : {3, 1}) {
    AdSkip::isApplyLogicSkip = logicSkip;
    GameHelper::configAppOpenAd(30);
  }
  EXPECT_THAT(traced("java"), ElementsAre(R"(GameUtil.pushNoti(activity, "T", "M", 3600))",
                                          "GameUtil.vibrate(activity, 70, 40)", "GameUtil.vibrate(activity, 60, 35)",
                                          "GameUtil.configAppOpenAd(30, 0)", "GameUtil.configAppOpenAd(30, 97)"));
}

TEST_F(DevicePluginTest, OnlyTheReviewAndTheVibrationSwallowAFailure) {
  play(R"(set java.failing '["GameUtil"]')");
  // These two turn the Java failure into false or into nothing, while getFreeMem lets the
  // JavaError through to its caller.
  EXPECT_FALSE(GameHelper::appReview());
  EXPECT_NO_THROW(GameHelper::Vibrate(Type_vibreate::Vib_Max));
  EXPECT_THROW(GameHelper::getFreeMem(), JavaError);
}

TEST_F(DevicePluginTest, TheConsentFormIsAskedForOnce) {
  int notices = 0;
  const Subscription listener = ConsentForm::CBNotShowCMP.subscribe([&] { ++notices; });
  EXPECT_TRUE(GameHelper::showCMP());
  EXPECT_FALSE(GameHelper::showCMP());
  // Over both calls the listener is told once and Java is reached once.
  EXPECT_EQ(notices, 1);
  play("expect count java ShowconsentCMP 1");
}

TEST_F(DevicePluginTest, SharesALinkAndHearsTheCountryThroughTheCallback) {
  GameHelperAndroid::Share({.body = "Play!", .url = "http://b.test", .mimeType = "text/plain", .chooser = true});
  play("expect count java putExtra 3\nexpect seen java activity.startActivity");

  DeviceUtilClient client;
  std::string heard;
  const Subscription listener = client.onGetCountryCode.subscribe(
      [&](DeviceUtilClient&, const GetCountryCodeArgs& args) { heard = args.CountryCode; });
  client.getCountryCode(false);
  // The code is not delivered within the call, so the client and the subscription must live until
  // this wait is over.
  play("wait 0.2");
  EXPECT_EQ(heard, "US");
}

} // namespace
} // namespace brixo
