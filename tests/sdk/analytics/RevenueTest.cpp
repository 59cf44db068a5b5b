/*
 * Drives the started application through paid impressions, attribution answers, push handling and
 * sessions, and checks what reaches the traced channels and the stored preferences. Where start-up
 * has to find a value, a test plays it first and then calls boot(), since a setting played later
 * would come too late. A mark then separates the records of start-up from those of the step under
 * test, so that traced() can be compared with an exact list. The last test builds its components
 * by hand instead, to follow one that is destroyed while an answer is still pending.
 */
#include "base/Text.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventManager.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Analytics : public AppTest {
protected:
  // Returns one second after MainScreen is shown, and gives that screen at most 10 seconds to
  // appear. A preference that start-up reads must be played before this call.
  void boot() { play("pref key_mem_rm_ads int 1\nstart\nuntil 10 shown MainScreen\nwait 1"); }
};

TEST_F(Analytics, PaidImpressionsAddUpToTheThresholdEvents) {
  play("pref mem_countryCode text es\npref mem_paid_admob_ltv float 500000\npref is_log_admob_va2af_me int 1");
  boot();
  play("mark");
  FIRhelper::logEventAdsPaidMax("full_win", "INTER", "admob", "unit", 0.003, "id", "ES");
  EXPECT_THAT(traced("event"), ElementsAre("ad_impression ad_platform=AppLovin ad_format=inter ad_source=admob "
                                           "ad_unit_name=unit value=0.003 currency=USD"));
  EXPECT_THAT(traced("attribution"),
              ElementsAre("ad_revenue source=admob network=ApplovinMax currency=USD revenue=0.003 placement=full_win "
                          "ad_type=inter ad_unit=unit vercode_install=32 vername_install=3.1.7 country=ES",
                          HasSubstr("network=GoogleAdMob")));

  play("mark");
  FIRhelper::perPostAdVa = 50;
  // Half of 190'000'001 billionths is 0.095. With 0.003 from the first impression and the stored
  // 500000 billionths, which are 0.0005, the sum is 0.0985 and the daily events go out; at 0.0035,
  // after the first impression, they did not.
  FIRhelper::logEventAdsPaidAdmob("gift", "rewarded", "gam", "unit", 190'000'001, 0, "EUR");
  EXPECT_THAT(traced("event"),
              ElementsAre(HasSubstr("value=0.095 currency=EUR"), StartsWith("Daily_Ads_Revenue value=0.0985"),
                          StartsWith("Daily_Ads_Revenue_2 value=0.0985"),
                          StartsWith("AdLTV_OnDay_Top50Peercent value=0.0469999"),
                          StartsWith("AdLTV_OnDay_Top40Peercent"), StartsWith("AdLTV_OnDay_Top30Peercent")));
  // Both running sums return to 0 once the daily events are sent, so the next impression starts a
  // new sum.
  play("expect pref mem_paid_max_ltv 0\nexpect pref mem_paid_admob_ltv 0\nexpect count attribution AdLTV 3");

  // The largest int64_t is about 9.2e9 dollars. Taking 50 percent of it in 64-bit integers would
  // overflow, so the stored sum must come out large and positive.
  FIRhelper::logEventAdsPaidAdmob("gift", "rewarded", "gam", "unit", std::numeric_limits<int64_t>::max(), 0, "USD");
  EXPECT_GT(prefs().getFloat("mem_tcpa_ltv_top"), 1);
}

TEST_F(Analytics, AValueThatIsNegativeNotANumberOrTooLargeCountsForNothing) {
  // The stored sum starts close to the largest float, about 3.4e38. Of the values below, 1e308
  // does not fit a float at all, while 1e38 does and passes the limit only when it is added: 3e38
  // + 1e38.
  play("pref mem_tcpa_ltv_top float 3e38");
  boot();
  play("mark");
  constexpr double nan = std::numeric_limits<double>::quiet_NaN(), infinite = HUGE_VAL;
  for (const double dollars : {-5.0, 1e308, nan, infinite, -infinite, 1e38}) {
    FIRhelper::logEventAdsPaidMax("full_win", "INTER", "admob", "unit", dollars, "id", "ES");
    FIRhelper::logEventAdsPaidFb("full_win", "INTER", "unit", dollars);
    FIRhelper::logEventAdsPaidIron("full_win", "INTER", "admob", "unit", dollars, "ES");
  }
  // The smallest int64_t has no positive counterpart, so it cannot be judged by negating it.
  for (const int64_t billionths : {int64_t{-5'000'000'000}, std::numeric_limits<int64_t>::min()}) {
    FIRhelper::logEventAdsPaidAdmob("gift", "rewarded", "gam", "unit", billionths, billionths, "USD");
  }
  EXPECT_THAT(traced("event"), testing::IsEmpty());
  EXPECT_THAT(traced("attribution"), testing::IsEmpty());
  // Six values go through three reports each and two more through the Admob one, which makes 20
  // log lines, one for each drop.
  EXPECT_EQ(traced("log", "dropped the value").size(), 6u * 3 + 2);
  play("expect not stored mem_paid_max_ltv\nexpect not stored mem_paid_admob_ltv\nexpect pref mem_tcpa_ltv_top 3e+38");

  // Zero is still a valid value and is reported; the limit lies just below it.
  FIRhelper::logEventAdsPaidMax("full_win", "INTER", "admob", "unit", 0, "id", "ES");
  EXPECT_THAT(traced("event"), ElementsAre(HasSubstr("value=0 currency=USD")));

  // A negative percentage turns a negative value positive: it is still the network's own that is judged.
  play("mark");
  FIRhelper::perPostAdVa = -100;
  FIRhelper::logEventAdsPaidMax("full_win", "INTER", "admob", "unit", -5, "id", "ES");
  FIRhelper::logEventAdsPaidAdmob("gift", "rewarded", "gam", "unit", -5'000'000'000, 0, "USD");
  EXPECT_THAT(traced("event"), testing::IsEmpty());
  // The log shows the value as it was passed in: dollars for Max, billionths for Admob.
  EXPECT_THAT(traced("log", "dropped the value"),
              ElementsAre(HasSubstr("logEventAdsPaidMax dropped the value -5"), HasSubstr("value -5000000000")));
}

TEST_F(Analytics, AStoredDivisorOfZeroCountsAsTheUsualOne) {
  // A divisor of -5 is replaced during start-up by the usual billion, so 2'000'000 below becomes
  // 0.002. Dividing by the stored number would give -400'000.
  play("pref ad_va_divide int -5");
  boot();
  EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1'000'000'000);
  play("mark");
  FIRhelper::logEventAdsPaidAdmob("gift", "rewarded", "gam", "unit", 2'000'000, 0, "USD");
  EXPECT_THAT(traced("event", "ad_impression"), ElementsAre(HasSubstr("value=0.002 currency=USD")));
}

TEST_F(Analytics, TiersAndSourceNames) {
  // Codes are accepted in lower and upper case, and an empty, short or unknown one falls into tier
  // 2, the same as vn.
  for (const auto& [code, tier] : {std::pair{"us", 0}, {"ES", 1}, {"vn", 2}, {"", 2}, {"u", 2}, {"default", 2}}) {
    FIRhelper::checkGroupTier(code);
    EXPECT_EQ(FIRhelper::IdxTier, tier) << code;
  }
  // The networks do not share one table of names: a text that is shortened for one is merely put
  // in lower case for another.
  EXPECT_EQ(FIRhelper::getAdsourceMax("Liftoff Monetize"), "vungle");
  EXPECT_EQ(FIRhelper::getAdsourceIron("Liftoff Monetize"), "liftoff monetize");
  EXPECT_EQ(FIRhelper::getAdsourceIron("BIGO Ads"), "bigo");
  EXPECT_EQ(FIRhelper::getAdsourceAdmob("BIGO Ads"), "bigo ads");
  EXPECT_EQ(FIRhelper::getAdsourceAdmob(std::nullopt), "adsource_null");
  // The case mapping is plain ASCII: a capital I stays an i in every locale, and a dotless one stays as it is.
  EXPECT_EQ(FIRhelper::getAdsourceAdmob("IRONSOURCE"), "ironsource");
  EXPECT_EQ(FIRhelper::getAdsourceMax("BıGO"), "bigo");
  EXPECT_EQ(FIRhelper::getAdsourceMax("Google AdMob"), "admob");
  // 12 still has a name of its own, while 13 has none and is written out as a number behind a
  // prefix.
  EXPECT_EQ(std::tuple(FIRhelper::getAdformatAdmob(12), FIRhelper::getAdformatAdmob(13)),
            std::tuple("native_custome", "unknow_13"));
}

TEST_F(Analytics, ConversionDataIsStoredReportedAndCopiedOnceAsJson) {
  play(
      R"(set attribution.conversion '{"media_source":"Facebook Ads","campaign":"Say \"hi\"","af_ad":7,"af_ad_id":"X1"}')");
  boot();
  // The stored values are in lower case, and the event name also has an underscore for the space.
  // af_ad holds a number and is not stored. The later UNKNOWN answer neither replaces the source
  // nor sends a second event.
  play(R"(expect pref mem_af_media_source "facebook ads"
          expect pref mem_af_ad_id x1
          expect not stored mem_af_ad
          expect seen event af_source_facebook_ads
          message AppsFlyerHelperScript onConversionDataSuccess '{"media_source":"UNKNOWN"}'
          expect pref mem_af_media_source "facebook ads"
          expect count event af_source 1)");
  const auto records = traced("http", "AdsMaxConversionData");
  ASSERT_EQ(records.size(), 1u);
  // The copy is the last word of the record, and percent-encoding leaves no space inside it, so
  // splitting at spaces yields it whole. Here each key ends in a space, the values keep their
  // case, and the number 7 has become a string.
  EXPECT_EQ(text::percentDecode(text::split(records[0], " ").back()),
            R"({"media_source ":"Facebook Ads","campaign ":"Say \"hi\"","af_ad ":"7","af_ad_id ":"X1"})");
  EXPECT_FALSE(AppsFlyerHelperScript::Instance().checkSameSource("fb"));
}

TEST_F(Analytics, ADeepLinkNamesTheCampaignAndItsSource) {
  play(R"(set attribution.failing false
          set attribution.conversion '""'
          set attribution.deepLink '"iap_any_apl_D7_abc_xyzmn_and_some_more"')");
  boot();
  play(
      "expect pref mem_af_media_source applovin_int\nexpect pref mem_af_media_campain "
      "iap_any_apl_D7_abc_xyzmn_and_some_more");
  // The campaign is stored whole, but the event name takes only its first 30 characters: with the
  // 8 of af_depl_ that makes 38.
  EXPECT_THAT(traced("event", "af_depl_"), ElementsAre("af_depl_iap_any_apl_D7_abc_xyzmn_and_s"));
}

TEST_F(Analytics, TheTokenIsKeptOutOfTheLogAndThePermissionIsAskedEverMoreRarely) {
  play("set push.failing true");
  boot();
  // The failing service must not cost the stored token: it is kept and the error is logged, but
  // the token itself must not appear in the log.
  play(R"(expect pref get_gcm_id sandbox-push-token
          expect not seen log push-token
          expect not seen log Subscribed
          expect seen log 'corvelkit: fir ex=the push service cannot be reached')");
  std::vector<int> askedOn;
  // Each round sets its own mark, so traced() sees the request of that day alone. The gaps grow
  // from two days to five, and day 11 asks nothing.
  for (int day = 1; day <= 11; ++day) {
    play("mark\nclock +86400");
    FIRhelper::requestPermissionNoti();
    if (!traced("services", "requestPermission").empty()) askedOn.push_back(day);
  }
  EXPECT_THAT(askedOn, ElementsAre(1, 3, 5, 10));
}

TEST_F(Analytics, SessionsDaysAndRecords) {
  // The unreadable login day must count as day 0. The sequence starts two below the largest int,
  // so that it runs over within this test.
  play("pref log_last_day_login text junk\npref logsequenceid int 2147483645");
  boot();
  // A pause of 1740 seconds, 29 minutes, stays in session 1, and one of 1860 seconds, 31 minutes,
  // opens session 2.
  play(R"(expect pref active_day 0
          pause
          clock +1740
          resume
          expect pref log_session_number 1
          expect seen http probe.sandbox.test
          pause
          clock +1860
          resume
          expect pref log_session_number 2
          clock +86400
          until 11 pref active_day 1)");

  LogEventManager& manager = LogEventManager::Instance();
  const ObjectLog record = manager.BuildObjectLog("win", {{"country", JsonValue::parse("\"xx\"")}});
  EXPECT_THAT(manager.ToDataBucket(record),
              StartsWith(R"({"country":"xx","eventName":"win","sequenceId":2147483645,)"));
  // The clock has moved 90000 seconds in all, so the install day is one calendar day back.
  EXPECT_THAT(manager.ToDataBucket(record), HasSubstr(R"("install_day":20270115,"retention_day":1,)"));
  EXPECT_FALSE(manager.IsDuplicate(record));
  EXPECT_TRUE(manager.IsDuplicate(manager.BuildObjectLog("win", {{"country", JsonValue::parse("\"xx\"")}})));
  // Past the largest int the sequence starts again from small numbers and does not turn negative.
  play("expect pref logsequenceid 2");
}

class AnalyticsStartUp : public SdkCoreTest {};

TEST_F(AnalyticsStartUp, OnlyTheFirstComponentStartsAndNoAnswerReachesItOnceItIsGone) {
  // The answer takes 2 seconds, so it is still on its way when the component is destroyed after 1.
  play("set remoteConfig.delay 2");
  Node& first = scene().createNode("FIRhelper");
  first.add<FIRhelper>();
  scene().createNode("Second").add<FIRhelper>();
  play("wait 1\nexpect count log 'fir Start 0' 1\nexpect count event fir_init 1");
  EXPECT_EQ(&FIRhelper::Instance().node(), &first);

  first.destroy();
  // This wait runs past the moment of the answer. The second component does not take over either:
  // no instance exists and the count of starts stays at 1.
  play("wait 3");
  EXPECT_FALSE(FIRhelper::Exists());
  play("expect not seen log fetchRemote\nexpect count log 'fir Start 0' 1");
}

} // namespace
} // namespace brixo
