/*
 * Checks how configuration texts become placements with ordered unit lists, and how tuning texts
 * become calls to the plugin. Built-in units come from settings and configured ones from
 * preferences, so tests write either before startAdmob(). Later changes go through
 * checkFloorInitRemote() or initIdLow(), which merge into the existing placements. Most results
 * are compared through described(), which turns a placement table into short lines.
 */
#include "AdmobTest.h"

namespace brixo {
namespace {

using testing::Contains;

struct AdmobSetUp : AdmobTest {
  // Gives a line per placement: name, high-priority index and units, with a second list after a
  // slash, as in "full_two 1 unit1 / unit2". Lines follow the table's own order, so the order is
  // tested as well.
  template <class Record>
  static Lines described(const Placements<Record>& dic) {
    Lines lines;
    for (const auto& [name, record] : dic) {
      std::string ids = text::join(record->adECPM.ids(), " ");
      if (record->adECPM2) ids += " / " + text::join(record->adECPM2->ids(), " ");
      lines.push_back(fmt::format("{} {} {}", record->placement, record->adECPM.idxHighPriority,
                                  text::replaceAll(ids, "ca-app-pub-sandbox/", "")));
    }
    return lines;
  }
};

TEST_F(AdmobSetUp, ConfiguredLinesComeFirstAndTheBuiltInOnesLast) {
  // '#' separates entries and ',' their fields; "bn_home;bn_default" gives one unit list to two
  // placements. In the ntpgfull text ';' parts the first list from the second and '|' parts units.
  // Thus "unit1|unit2" serves as both lists, while "unit1;unit2|unit2" gives unit1 and then unit2,
  // the duplicate kept once.
  play(R"(pref cf_placement_bnnt text 'bn_home;bn_default,0,unit1;unit2#x,0,unit3;#bn_short,0,abcde'
          pref cf_placement_rectnt text 'rectnt_a,0,unit11#rectnt_b,x,unit22#rectnt_c,0,unit33'
          pref cf_placement_ntfull text 'full_2_default,0,second'
          pref cf_placement_ntpgfull text 'full_one,0,unit1|unit2#full_two,1,unit1;unit2|unit2')");
  startAdmob();
  // The entries x and bn_short leave no placement. bn_default takes the index -1 and the built-in
  // unit at its end.
  EXPECT_THAT(described(admob().dicPLBnNt),
              ElementsAre("bn_home 0 unit1 unit2", "bn_default -1 unit1 unit2 nt-banner"));
  // The index "x" ends the reading: rectnt_a stays, and rectnt_c is lost along with rectnt_b.
  EXPECT_THAT(described(admob().dicPLRectNt), ElementsAre("rectnt_a 0 unit11"));
  // full_2_default has its own entry and so gets no built-in unit; full_default, which has none,
  // does.
  EXPECT_THAT(described(admob().dicPLNtFull), ElementsAre("full_2_default 0 second", "full_default -1 nt-full"));
  EXPECT_THAT(described(admob().dicPLNtIcFull), ElementsAre("full_default -1 nt-icon", "full_2_default -1 nt-icon"));
  EXPECT_THAT(described(admob().dicPLNative), ElementsAre("nt_default -1 nt-slot", "nt_default_more -1 nt-slot"));
  EXPECT_THAT(described(admob().dicPLNtPgFull),
              ElementsAre("full_one 0 unit1 unit2 / unit1 unit2", "full_two 1 unit1 / unit2",
                          "full_default -1 nt-page-1a / nt-page-2a"));
  EXPECT_THAT(setUpLog, Contains(HasSubstr("corvelkit: ads rectnt admobmy initRectNt ex=")));
  EXPECT_THAT(setUpLog, Contains("corvelkit: ads bnclnt admobmy init dicPLNativeCl=2"));
  EXPECT_THAT(setUpLog, Contains("corvelkit: ads gift admobmy init pl=gift_default;ca-app-pub-sandbox/rewarded,"));
}

TEST_F(AdmobSetUp, TheBuiltInUnitsAreSettings) {
  for (const auto& [path, value] : {std::pair("ads.AdmobPlGift", R"("gift_default,-1,unit-gift")"),
                                    {"ads.AdmobPlFullImg", R"("full_default,-1,unit-low")"},
                                    {"ads.OpenAdIdAndroid", R"("unit-open")"},
                                    {"ads.network6.android_gift_id", R"("unit-max")"}}) {
    // The settings must be in place before the start, which builds the placements from them.
    settings().set(path, JsonValue::parse(value));
  }
  startAdmob();
  EXPECT_THAT(described(admob().dicPLGift), ElementsAre("gift_default -1 unit-gift"));
  EXPECT_THAT(described(low().dicPLFull), Contains("full_default -1 unit-low"));
  EXPECT_EQ(ads().OpenAdIdAndroid, "unit-open");
  EXPECT_EQ(ads().adsApplovinMax->giftId, "unit-max");
}

// The controller drops disabled networks from its step lists before it starts any of them.
TEST_F(AdmobSetUp, BothAdaptersKeepTheirPlaceInTheBuiltInInterstitialSteps) {
  startAdmob();
  // 0 and 10 are also the numbers in show_ads_full_imp_0 and show_ads_full_imp_10, the events of
  // the main and the low adapter.
  EXPECT_THAT(config().fullStepShowRe, ElementsAre(0, 10, 20));
}

TEST_F(AdmobSetUp, ARefreshTakesOnlyWhatIsNewAndKeepsLoadedAds) {
  startAdmob();
  // Loaded before the refresh, so that the merge has a loaded unit to preserve.
  admob().loadNativeFull("full_win", {});
  play("wait 1\nmark");
  config().adCfPlacementNtFull = "full_default,0,unit-new";
  config().adCfPlacementNtGift = "gift_default,0,ca-app-pub-sandbox/nt-gift-1a;ca-app-pub-sandbox/nt-gift-1a";
  config().adCfPlacementFullRwRw = "full_default,1,ca-app-pub-sandbox/rw-rw-b";
  admob().checkFloorInitRemote();
  EXPECT_THAT(traced("log", "rcv new"),
              ElementsAre("corvelkit: ads admob rcv new ntfull", "corvelkit: ads admob rcv new native gift"));
  // New units go in front of the known ones, also in full_2_default, which the text does not name;
  // the index stays -1.
  EXPECT_THAT(described(admob().dicPLNtFull),
              ElementsAre("full_default -1 unit-new nt-full", "full_2_default -1 unit-new nt-full"));
  // The loaded nt-full moved from position 0 to 1 when unit-new was put before it, and its loaded
  // state moved too.
  EXPECT_EQ(admob().getPlNtFull("full_default", false)->adECPM.firstLoaded(), 1);
  // The flags agree with the log: the native list was new, while rw-rw-b was not.
  EXPECT_TRUE(admob().nativefullisnew && !admob().fullRwRwisnew && ads().isNtfullNewId == 1);
}

// The list cannot hold all 100 units. Those left out must not look new again, or the same text
// would be reported at each refresh.
TEST_F(AdmobSetUp, ARefreshFindsNothingNewInTheUnitsThatALongListCouldNotKeep) {
  startAdmob();
  Lines units;
  for (int number = 0; number < 100; ++number) units.push_back(fmt::format("ca-app-pub/u{}", number));
  config().adCfPlacementFull = "full_default,0," + text::join(units, ";");
  admob().checkFloorInitRemote();
  EXPECT_THAT(traced("log", "rcv new"), ElementsAre("corvelkit: ads admob rcv new full"));
  play("mark");
  admob().checkFloorInitRemote();
  EXPECT_THAT(traced("log", "rcv new"), IsEmpty());

  // The known units are unchanged here; the gap between the two semicolons is enough to report the
  // list as new.
  config().adCfPlacementFull = "full_default,0,ca-app-pub/u0;;" + text::join(units, ";");
  admob().checkFloorInitRemote();
  EXPECT_THAT(traced("log", "rcv new"), ElementsAre("corvelkit: ads admob rcv new full")) << "an empty unit, as ever";
}

TEST_F(AdmobSetUp, TheLowListSurvivesABadIndex) {
  play("pref mem_ad_placement_low text 'full_win,0,unit11#full_lose,x,unit22#full_home,0,unit33'");
  startAdmob();
  // As in the main adapter, the bad index ends the reading, so full_home is lost as well. The
  // default placements are still added.
  EXPECT_THAT(described(low().dicPLFull),
              ElementsAre("full_win 0 unit11", "full_default -1 low-floor", "full_2_default -1 low-floor"));
  low().initIdLow("full_2_default,0,unit44");
  low().initIdLow("");
  // Unlike a refresh of the main adapter, this appends the unit after the known one. The empty
  // text changes nothing.
  EXPECT_THAT(described(low().dicPLFull), Contains("full_2_default -1 low-floor unit44"));
  play("expect seen log 'ads full admobmy init pl=2.count=1'");
}

TEST_F(AdmobSetUp, TuningTextsTakeDefaultsOrAreIgnored) {
  startAdmob();
  // An empty expectation means the text was too short and no call was made. An unreadable number
  // takes its default, so "abc" becomes 105, and a missing sixth field of setCfNtFull becomes
  // True. targetTing skips empty fields, reading "1,,0,3" as 1, 0, 3, whereas setCfNtClFbExcluse
  // keeps their place and reads "7;;0;3" as 7, 5, 0, 3.
  const std::tuple<void (*)(const std::string&), const char*, Lines> cases[] = {
      {AdsAdmobMy::targetTing, "1,1", {}},
      {AdsAdmobMy::targetTing, "1,x,7", {"targetingAdContent(True, False, 7)"}},
      {AdsAdmobMy::targetTing, "1,,0,3", {"targetingAdContent(True, False, 3)"}},
      {AdsAdmobMy::setCfNtFull, "40,100,60,3", {}},
      {AdsAdmobMy::setCfNtFull, "40,abc,60,3,12", {"setCfNtFull(40, 105, 60, 3, 12, True)"}},
      {AdsAdmobMy::setCfNtFull, "1,2,3,4,5,0", {"setCfNtFull(1, 2, 3, 4, 5, False)"}},
      {AdsAdmobMy::setCfNtCl, ",,3x,", {"setCfNtCl(20, 85, 2, 50)"}},
      {AdsAdmobMy::setCfNtFullFbExcluse, ";;", {"setCfAreaExcluseFlicAsFull(4, 5, )"}},
      {AdsAdmobMy::setCfNtClFbExcluse, "7;;0;3", {"setCfAreaExcluseFlicAscl(7, 5, 0, 3)"}}};
  for (const auto& [setter, tuning, expected] : cases) {
    // A fresh mark for each case, so that calls() holds nothing from the one before.
    play("mark");
    setter(tuning);
    EXPECT_EQ(calls(), expected) << tuning;
  }
}

// Starts the whole app with the remote values already set, including one nested in the region's
// JSON, whose five numbers get True as their sixth.
TEST_F(AppTest, RemoteValuesReachTheAdmobAdaptersAtOnce) {
  play(R"(remote cf_ntfull_fb_excluse '1;2;3'
          remote cf_ntcl_fb_excluse '4;3;2;1'
          remote cf_ntcl_flic 9,8,7,6
          remote cf_bnnt_showmedia 1
          remote cf_admob_targeting 1,1,2
          remote cf_deltatime_nextloadid 7
          remote cf_ids_placement '{"cf_full_img": {"full_win": {"list": "low-unit"}}, "cf_gift": {"gift_x": {"list": "gift-unit"}}}'
          remote ads_region2_android '{"default": {"cf_ntfull_click": "5,4,3,2,1", "cf_nt_dayclick": "3,5"}}'
          start
          wait 0.1
          mark
          wait 1)");
  // A superset, because the start makes other plugin calls too. The raw trace keeps its quotes,
  // which shows that the third area value is passed as a string.
  EXPECT_THAT(
      traced("java", "AdsAdmobMy."),
      testing::IsSupersetOf({R"(AdsAdmobMy.setCfAreaExcluseFlicAsFull(1, 2, "3"))",
                             R"(AdsAdmobMy.setCfAreaExcluseFlicAscl(4, 3, "2", 1))", "AdsAdmobMy.setCfNtCl(9, 8, 7, 6)",
                             "AdsAdmobMy.setTypeBnnt(True)", "AdsAdmobMy.targetingAdContent(True, True, 2)",
                             "AdsAdmobMy.setCfNtFull(5, 4, 3, 2, 1, True)", R"(AdsAdmobMy.setCfNtday("3,5"))"}));
  EXPECT_EQ(AdsAdmobMy::timeDeltaLoad, 7);
  // The placements named in the remote JSON must exist in the adapters' own tables, the full_img
  // ones in the low adapter.
  EXPECT_TRUE(AdsHelper::Instance().adsAdmobMyLower->dicPLFull.contains("full_win"));
  EXPECT_TRUE(AdsHelper::Instance().adsAdmobMy->dicPLGift.contains("gift_x"));
}

} // namespace
} // namespace brixo
