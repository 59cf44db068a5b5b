/*
 * Checks the rules that let an ad request through or turn it down, on fake networks whose ads are
 * ready to show. The first part is driven by tables: a Refusal holds stored prefs, a change to the
 * running state and the event expected, and AdRules::SetUp() applies them before the test body
 * makes its request. Four fixtures give the tables their own bodies, for interstitial and rewarded
 * requests and for the ad chained to either. The remaining tests start the networks themselves and
 * cover counting, intervals, daily budgets and timed removals.
 */
#include "FakeNetworks.h"
#include "sdk/core/DeviceClass.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of a table. Rows fill these members by position or by name, and both depend on the order
// of declaration.
struct Refusal {
  std::string event;
  /// The stored configuration.
  std::string script;
  /// The state of the run, and the request's options.
  void (*arrange)(AdsHelper&, FullOptions&) = [](AdsHelper&, FullOptions&) {};
  std::string placement = "win";
  // What showGift() has to return; the interstitial and chained tests do not read it.
  int giftResult = GiftStarted;
};

// GoogleTest finds this function through the argument's type and prints the event where it would
// otherwise print the bytes of the struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.event; }

int64_t now() { return SdkUtil::CurrentTimeMilis(); }

// Puts an ad on the screen, so that the request under test meets one that is already showing.
void showOne(AdsHelper& ads, FullOptions&) { ads.showFull("splash", 5, FullOptions::plain(0, {})); }

class AdRules : public FakeNetworks, public testing::WithParamInterface<Refusal> {
protected:
  /// Without the case's own settings, every request and its chained ad would show.
  void SetUp() override {
    sessionClock().activeDay = 2;
    max.ready = {"full", "gift"};
    admob.ready = {"icon"};
    // The case's script comes after the default line, so it can set the same pref again, as the
    // ads_full2_return_sessTime row does with 60.
    start("pref cf_full2Sessiontime int 0\n" + GetParam().script);
    // Runs after start(), because a row may change the running controller and its clocks, which
    // start() sets up.
    GetParam().arrange(ads(), options);
    // Drops what the start and the arrangement recorded. Otherwise the ad of showOne would count
    // among the calls that the test expects to be empty.
    forget();
  }

  FullOptions options;
};

struct InterstitialRefusal : AdRules {};
struct ChainedRefusal : AdRules {};
struct RewardedRefusal : AdRules {};
struct ChainedToRewardedRefusal : AdRules {};

TEST_P(InterstitialRefusal, LogsItsEventAndTellsTheCallerNothing) {
  AdListener caller;
  options.cb = caller;
  EXPECT_FALSE(ads().showFull(GetParam().placement, 5, options));
  // Exactly one event: the first rule that refuses ends the check, so a request is not logged
  // under two reasons.
  EXPECT_THAT(events("_return_"), ElementsAre(GetParam().event));
  EXPECT_THAT(calls("show"), IsEmpty());
  // The return value alone carries the refusal; a listener waiting for a close would wait in vain.
  EXPECT_THAT(caller.states(), IsEmpty());
}

// The requests are made at level 5, which a start level of 6 refuses and the range 1 to 5 of
// cf_fullNumover includes. The cf_full_dayactive texts begin with the days 1 to 3, which hold the
// day 2 of SetUp(). The two such rows differ in which of the last two numbers is large, and each
// has its own event.
INSTANTIATE_TEST_SUITE_P(
    Ads, InterstitialRefusal,
    testing::ValuesIn(std::vector<Refusal>{
        {"ads_full_return_remove", "pref key_mem_rm_ads int 1\npref cf_mask_ads_status int 0"},
        {"ads_full_return_noadTime", "pref time_start_noads_fi int 29999760"},
        {"ads_full_return_removeInterval", "pref ads_remove_inval int 60\npref ads_remove_inval_tbegin int 30000000",
         [](AdsHelper&, FullOptions&) { wallClock().advance(120); }},
        {"ads_full_return_disable", "pref cf_mask_ads_status int 13"},
        {"ads_full_return_notShowPlaying", "", [](AdsHelper&, FullOptions& options) { options.typeShowOnPlaying = 1; }},
        {"ads_full_return_showing", "", showOne},
        {"ads_full_return_dtCfDayLong", "pref cf_full_dayactive text 1;3;0;1000000"},
        {"ads_full_return_dshow", "pref cf_fullNumover text 1,5,102"},
        {"ads_full_return_dlose", "pref cf_full_deltalose int 3",
         [](AdsHelper&, FullOptions& options) { options.countLose = 5; }},
        {"ads_full_return_disByPl", R"(pref cf_ads_placement text '{"full_win":{"flag":0}}')"},
        {"ads_full_return_splashShort", "", [](AdsHelper& ads, FullOptions&) { ads.setTimeShowFull(); }, "resume"},
        {"ads_full_return_sessionStart", "pref cf_fullSessionStart int 2"},
        {"ads_full_return_lvStart", "pref cf_fullLevelStart int 6"},
        {"ads_full_return_TimeStart", "pref cf_fullTimeStart int 10"},
        {"ads_full_return_overOfDay", "pref mem_ads_count_showFull int 0"},
        {"ads_full_return_dtCfDayLong1", "pref cf_full_dayactive text 1;3;2000000000;0"},
        {"ads_full_return_dtimg", "", [](AdsHelper& ads, FullOptions&) { ads.setTimeShowFull(); }},
    }));

TEST_P(ChainedRefusal, LogsItsEventAndLeavesTheFirstAdAlone) {
  // The chained ad is judged within this call, but its refusal must not turn the first ad's
  // success into a failure.
  EXPECT_TRUE(ads().showFull(GetParam().placement, 5, options));
  EXPECT_THAT(events("_return_"), ElementsAre(GetParam().event));
  EXPECT_THAT(calls("show"), ElementsAre("6 show full full_" + GetParam().placement));
  // Gives a chained ad the time to appear; the count must still be 1 afterwards.
  play("wait 1");
  EXPECT_EQ(ads().count4AdShowing(), 1);
}

// A remaining daily budget of 1 is used up by the first ad, so the chained one finds 0. The
// tEnterGame and tStart rows share one pref of 60 and differ in timeEnterGame, which the second
// sets to 20. The events countFull and countfull differ in one letter's case and belong to
// different prefs.
INSTANTIATE_TEST_SUITE_P(
    Ads, ChainedRefusal,
    testing::ValuesIn(std::vector<Refusal>{
        {"ads_full2_f_return_notAlow", "", [](AdsHelper& ads, FullOptions&) { ads.isQcThu = true; }},
        {"ads_full2_f_return_type", "pref cf_full2TypeShow int 2"},
        {"ads_full2_f_return_flag2vscl", "pref cf_fullFlagFor2vscl int 6"},
        {"ads_full2_return_playing", "pref cf_fullShowPlaying int 1",
         [](AdsHelper&, FullOptions& options) { options.typeShowOnPlaying = 1; }},
        {"ads_full2_return_lowRam", "", [](AdsHelper&, FullOptions&) { DeviceClass::isChangeLogicAdsLowRam = 101; }},
        {"ads_full2_return_lvStart", "pref cf_full2LevelStart int 6"},
        {"ads_full2_return_overOfDay", "pref mem_ads_count_showFull int 1"},
        {"ads_full2_return_countFull", "pref cf_full2CountFull int 1"},
        {"ads_full2_return_tEnterGame", "pref cf_full2Starttime int 60"},
        {"ads_full2_return_tStart", "pref cf_full2Starttime int 60",
         [](AdsHelper&, FullOptions&) { sessionClock().timeEnterGame = 20; }},
        {"ads_full2_return_sessTime", "pref cf_full2Sessiontime int 60",
         [](AdsHelper&, FullOptions&) { sessionClock().timeEnterGame = 20; }},
        {"ads_full2_return_dt", "", [](AdsHelper& ads, FullOptions&) { ads.mediation().clocks.tFull2Show = now(); }},
        {"ads_full2_return_countfull", "pref cf_full2numover int 102"},
    }));

TEST_P(RewardedRefusal, LogsItsEventAndAnswersItsResult) {
  AdListener caller;
  EXPECT_EQ(ads().showGift("coins", 5, caller), GetParam().giftResult);
  EXPECT_THAT(events("_return_"), ElementsAre(GetParam().event));
  EXPECT_THAT(calls("show"), IsEmpty());
  // Where ads are removed, the player gets the reward without an ad: the result is GiftStarted and
  // the caller hears AD_REWARD_OK. The other refusals return their code and leave the caller
  // uncalled.
  EXPECT_EQ(caller.states(),
            GetParam().giftResult == GiftStarted ? std::vector{AD_REWARD_OK} : std::vector<AD_State>{});
}

// The disabled row also has a daily budget of 0, which would refuse by itself, so it shows that
// the switch is checked before the budget. In the last row the previous rewarded ad was 4999 ms
// ago, which is still too soon.
INSTANTIATE_TEST_SUITE_P(Ads, RewardedRefusal,
                         testing::ValuesIn(std::vector<Refusal>{
                             {.event = "ads_gift_return_remove", .script = "pref key_mem_rm_ads int 4"},
                             {.event = "ads_gift_return_disable",
                              .script = "pref cf_mask_ads_status int 11\npref mem_ads_count_showGift int 0",
                              .giftResult = GiftDisabled},
                             {.event = "ads_gift_return_showing", .arrange = showOne, .giftResult = GiftOtherAdShowing},
                             {.event = "ads_gift_return_overOfDay",
                              .script = "pref mem_ads_count_showGift int 0",
                              .giftResult = GiftNotAllowed},
                             {.event = "ads_gift_return_dt",
                              .arrange = [](AdsHelper& ads,
                                            FullOptions&) { ads.mediation().clocks.tGiftShow = now() - 4999; },
                              .giftResult = GiftNotAllowed},
                         }));

TEST_P(ChainedToRewardedRefusal, LogsItsEvent) {
  // A rewarded request takes its own kind of options, so the one field that a row changes is
  // carried over by hand.
  EXPECT_EQ(ads().showGift("coins", 5, {}, {.isAllowShow2 = options.isAllowShow2}), GiftStarted);
  EXPECT_THAT(events("_return_"), ElementsAre(GetParam().event));
  EXPECT_THAT(calls("show"), ElementsAre("6 show gift gift_coins"));
}

// The values mirror those of the interstitial's table: there type 2 and flag 6 refuse the chained
// ad, here type 1 and flag 5 do. A removal of 1 stops the chained ad but lets the rewarded one
// show, whereas 4 in the table above stops the rewarded one.
INSTANTIATE_TEST_SUITE_P(Ads, ChainedToRewardedRefusal,
                         testing::ValuesIn(std::vector<Refusal>{
                             {"ads_full2_g_return_notAlow", "",
                              [](AdsHelper&, FullOptions& options) { options.isAllowShow2 = false; }},
                             {"ads_full2_g_return_type", "pref cf_full2TypeShow int 1"},
                             {"ads_full2_g_return_flag2vscl", "pref cf_fullFlagFor2vscl int 5"},
                             {"ads_full2_return_remove", "pref key_mem_rm_ads int 1"},
                         }));

TEST_F(FakeNetworks, WithChainingSwitchedOffTheChainedRuleSaysSo) {
  start("pref cf_fullFlagFor2vscl int 4");
  // Asks the rule directly, with no first ad, so the events hold its own refusal and nothing else.
  EXPECT_EQ(ads().mediation().chainedRules.checkShowFull2(5, 0, true), ChainedRules::SwitchedOff);
  EXPECT_THAT(events(), ElementsAre("ads_full2_return_flag2vscl"));
}

TEST_F(FakeNetworks, EveryThirdRequestShows) {
  max.ready = {"full"};
  // An interval of 0 leaves the counter alone to decide: requests 1, 4 and 7 show, and the two
  // after each are skipped.
  start("pref cf_fulldefaultnumover int 3\npref cf_fullDeltatime int 0");
  std::vector<bool> shown;
  for (int request = 0; request < 7; ++request) {
    shown.push_back(ads().showFull("win", 5));
    // An ad left open would make the next request fail for another reason.
    if (shown.back()) closeLast();
  }
  EXPECT_THAT(shown, ElementsAre(true, false, false, true, false, false, true));
}

TEST_F(FakeNetworks, InsideTheIntervalOnlyANativeSourceMayStandIn) {
  max.ready = lower.ready = {"full"};
  start("pref cf_fullImgDeltatime int 10000");
  ads().showFull("win", 5);
  closeLast();
  play("clock +10\nmark");
  // The interval is still running 10 s after the first ad, so the request moves from network 6 to
  // network 10 instead of being refused.
  ads().showFull("win", 5);
  EXPECT_THAT(events("changeImg"), ElementsAre("ads_full_changeImgByDt"));
  closeLast();
  play("clock +20"); // 30 s after the first ad: the stand-in did not restart the interval
  ads().showFull("win", 5);
  EXPECT_THAT(calls("show"), ElementsAre("6 show full full_win", "10 show full full_win", "6 show full full_win"));
}

TEST_F(FakeNetworks, ANewDayRefillsTheBudgetsAndShowsReachMilestones) {
  // Set before start(), which has to see the new day. The stored budget of 0 would otherwise
  // refuse the rewarded ad below.
  sessionClock().flagNewDay = true;
  max.ready = {"gift"};
  start("pref mem_ads_count_showGift int 0\npref count_full_4_point int 7\npref mem_count_to_show int 2");
  EXPECT_EQ(ads().showGift("coins", 5, {}), GiftStarted);
  // The refilled budget has been reduced by this one show to 199, and the show count went from 2
  // to 3, which gives the milestone 003.
  play("expect pref mem_ads_count_showGift 199\nexpect pref analy_pr_dayReturn 0\nexpect seen event SR_015");
  play("expect seen attribution show_ads_total_003");
}

TEST_F(FakeNetworks, ATimedRemovalEndsAndLeavesTheBoughtOnes) {
  start();
  AdsHelper::setRemoveAds(4);
  AdsHelper::setRemoveAds(1, 24);
  EXPECT_THAT(calls("6 hide"), testing::SizeIs(2));
  // 24 hours are 86,400 s. After 86,380 + 6 s the timed removal still holds; 20 s more make 86,406
  // and end it. The pref then drops from 12 to 4, which is the part of the removal without a time.
  play("expect pref key_mem_rm_ads 12\nclock +86380\nwait 6\nexpect pref key_mem_rm_ads 12");
  play("wait 20\nexpect pref key_mem_rm_ads 4");
  AdsHelper::resetAdsSub();
  EXPECT_FALSE(AdsHelper::isRemoveAds(0));
}

} // namespace
} // namespace brixo
