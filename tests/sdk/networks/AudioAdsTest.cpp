/*
 * Tests the helper that hands audio ad requests to its units, and ends with the full app start
 * that feeds it, the billboards and the absent networks from remote values. Most checks read the
 * log, since the last line of a request tells which unit took it or why none did. The helper is a
 * single instance created from its scene asset, and preferences are usually set before that. One
 * test works on a hidden copy so that the unit list can be changed before the helper wakes.
 */
#include "engine/content/Content.h"
#include "engine/scene/Copy.h"
#include "sdk/networks/absent/AdsAFbMy.h"
#include "sdk/networks/audio/AdAudioHelper.h"
#include "sdk/networks/audio/AudiomobAd.h"
#include "sdk/networks/billboard/AdCanvasHelper.h"
#include "sdk/networks/billboard/GoogleHelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AudioAds : SdkCoreTest {
  void start() {
    create("Sdk/AudioAds");
    play("wait 0.1\nmark");
  }
  /// The last log line of a show by position, without its prefix.
  std::string show() {
    AdAudioHelper::show(0, 0, 70);
    return text::replaceAll(traced("log", "adau").back(), "corvelkit: adau ", "");
  }
};

// With the required count at its default, 3 interstitials are too few for a request by position
// and 4 are enough. The overload taking two nulls shows a unit already at 3.
TEST_F(AudioAds, UnitsTakeTurnsOnceEnoughInterstitialsHaveShown) {
  play("pref count_full_4_point int 3");
  start();
  EXPECT_EQ(show(), "AdAudioHelper show cf time=True");
  AdAudioHelper::show(nullptr, nullptr);
  play("expect seen log 'show cofuu=3, cf=0'\nexpect seen log 'Odeeo show1'\npref count_full_4_point int 4");
  for (const char* line : {"AudiomobAd show2", "Odeeo show2", "Odeeo show2"}) EXPECT_EQ(show(), line);
  AdAudioHelper::Instance().CfCountShowAudioMob = 0;
  EXPECT_EQ(show(), "Odeeo show2");
}

TEST_F(AudioAds, AShowStartsTheIntervalHoweverLongItIs) {
  play("pref count_full_4_point int 9");
  start();
  AdAudioHelper& helper = AdAudioHelper::Instance();
  // Called by hand because requests alone do not start the interval: the test above makes several
  // in a row. After it, 89 seconds are too few and 90 are enough.
  helper.onShowAd(*helper.listAdRes[0]);
  play("clock +89");
  EXPECT_EQ(show(), "AdAudioHelper show cf time=False");
  play("clock +1");
  EXPECT_EQ(show(), "Odeeo show2");
  // A huge interval must compare as not yet over rather than wrap round and let the request
  // through.
  play("pref cf_adaudio_deltatime int 3000000");
  EXPECT_EQ(show(), "AdAudioHelper show cf time=False");
}

TEST_F(AudioAds, EmptyAndRepeatedUnitsAreSkippedAndHidingSparesTheHelper) {
  play("pref cf_list_adaudio text ,");
  // The copy is made hidden so that its list can be edited before it wakes, and the original is
  // destroyed to make room for the copy as the instance.
  AdAudioHelper& helper = copyOf(create<AdAudioHelper>("Sdk/AudioAds"), {.shown = false});
  AdAudioHelper::Instance().node().destroyNow();
  play("wait 0.1");
  const Ref<BaseAdAudio> odeeo = helper.listAdRes[0], audiomob = helper.listAdRes[1];
  EXPECT_FALSE(audiomob->isShow());
  helper.listAdRes = {audiomob, nullptr, odeeo, audiomob};
  audiomob.as<AudiomobAd>()->eventSys = nullptr;
  helper.node().show();
  play("wait 0.1");
  // The null entry and the second audiomob are dropped and the remaining order is kept: audiomob
  // is 1, odeeo is 0.
  EXPECT_THAT(helper.ListTypeAdUse, ElementsAre(1, 0));
  AdAudioHelper::hide();
  EXPECT_FALSE(odeeo->node().isShown());
  // Hiding turns off the units but not the helper, which still has to receive the consent raised
  // next.
  EXPECT_TRUE(helper.isRunning());
  GameAdsHelperBridge::CBRequestGDPR.raise(1, "123456");
  play("expect pref mem_iab_tcv2 123456");
}

using FirstScene = AppTest;

TEST_F(FirstScene, ItsBillboardsAudioAdsAndAbsentNetworksTakeRemoteValuesAndOutliveIt) {
  play(R"(pref cf_open_ad_showat int 0
          pref cf_adaudio_enable int 0
          remote cf_ids_placement '{"cf_immersive": {"any": {"list": "a;b#c"}}}'
          remote cf_count_show_aodiomob 7
          remote cf_fb_per_post_ads 40
          remote cf_ntfull_fb_excluse 4;4;1
          set plugin.consent.needed true
          start
          until 20 shown MainScreen)");
  const auto& groups = GoogleHelper::Instance().listIds;
  // Groups are separated by # and ids by a semicolon, so "a;b#c" gives the groups a, b and c
  // alone.
  ASSERT_EQ(groups.size(), 2);
  EXPECT_THAT(groups[0].ids, ElementsAre("a", "b"));
  EXPECT_EQ(AdAudioHelper::Instance().CfCountShowAudioMob, 7);
  EXPECT_THAT(AdAudioHelper::Instance().ListTypeAdUse, IsEmpty());
  EXPECT_THAT(AdCanvasHelper::Instance().ListTypeAdUse, ElementsAre(0, 1, 0));
  EXPECT_EQ(AdsAFbMy::FbPerPost, 40);
  play("until 5 pref mem_iab_tcv2 CSandboxConsent\nexpect seen log 'Bidstack onCMPOK=CSandboxConsent'");
}

} // namespace

} // namespace brixo
