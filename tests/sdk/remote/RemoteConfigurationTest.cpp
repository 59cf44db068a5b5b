/*
 * Serves remote configuration values from the sandbox, starts the app and checks where each value
 * ends up: in the current ad configuration, in a stored preference or in a static field of the
 * component that uses it. Ad settings come as JSON records, most other keys as flat numbers or
 * texts. Values have to be set before the start, because the fetch and the parse run during it.
 * The later tests cover input that is malformed, out of range, too long or absent, and what then
 * remains in force.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "engine/storage/Files.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/AdRevenue.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/analytics/LogEventManager.h"
#include "sdk/core/AdSkip.h"
#include "sdk/networks/absent/AdsAFbMy.h"
#include "sdk/networks/admob/AdsAdmobMy.h"
#include "sdk/networks/audio/AdAudioHelper.h"
#include "sdk/remote/RemoteConfiguration.h"
#include "sdk/shell/tuning/AutoPerformanceOptimizer.h"
#include "sdk/store/InappHelper.h"
#include "support/SdkCoreTest.h"

namespace brixo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Remote : public AppTest {
protected:
  void serveSample() {
    // canonical resolves links before parent_path steps up, so docs is looked for beside the real
    // content folder. Reading the documented sample itself makes the test fail when the document
    // and the parser drift apart.
    const auto file =
        std::filesystem::canonical(App::contentFolder()).parent_path() / "docs/remote-configuration.sample.json";
    sandbox().set("remote", JsonValue::parse(readFile(file).value()));
  }
  // The 3 seconds after the main screen appears leave room for the fetch and the parse, even with
  // the delay of 2 that Regions sets. Remote values set after this call come too late for the
  // parse.
  void boot() { play("start\nuntil 10 shown MainScreen\nwait 3"); }
  // Dereferences the helper's current configuration, so call it after boot.
  static const ObjectAdsCf& config() { return *AdsHelper::Instance().currConfig; }
};

TEST_F(Remote, TheDocumentedSampleReachesTheAdConfiguration) {
  serveSample();
  boot();
  EXPECT_THAT(traced("log", "fir ex="), IsEmpty());
  // Times are held in milliseconds: 45000 stands for 45 seconds.
  EXPECT_EQ(std::tuple(config().fullTotalOfday, config().fullDeltatime, config().giftTotalOfday),
            std::tuple(100, 45000, 40));
  EXPECT_EQ(std::tuple(config().full2TypeShow, config().full2Deltatime), std::tuple(1, 90000));
  EXPECT_EQ(config().adCfPlacementFull, "full_default;full_splash,1,a;b#full_2_default,-1,c");
  // Joins two members to compare both at once: 101;102 from the first and R-1;R-2 from the second.
  EXPECT_EQ(config().mytargetStepFloorECPMFull + config().yandexStepFloorECPMGift, "101;102R-1;R-2");
  EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1'000'000);
  EXPECT_EQ(LogEventManager::GetLogABTest(), "big_packs");
  play(R"(expect pref cf_open_newlogicn 8
          expect pref mem_list_immirsive y;z
          expect pref mem_df_full_img_id admob-picture
          expect pref mem_df6_bn_id max-banner-remote
          expect pref mem_cf_nt_dayflic 3,5
          expect seen event fir_init_1
          expect seen event fir_rm_fetch_1)");

  // A fresh object filled from the preferences alone must agree, since that is what the next start
  // has before any fetch answers.
  ObjectAdsCf nextStart;
  nextStart.loadFromPlayerPrefs();
  EXPECT_EQ(nextStart.fullDeltatime, 45000);
}

// One kind of installation: the country that the plugin reports, the attribution data as JSON, and
// the daily cap that shows which record was chosen. In the sample 100 belongs to the default, 50
// to the country and 10 to the campaign.
struct Install {
  const char *name, *country, *conversion;
  int dailyCap;
};

/// The flag says whether the attribution data comes before the fetch.
class Regions : public Remote, public testing::WithParamInterface<std::tuple<Install, bool>> {};

TEST_P(Regions, TheInstallGetsItsRecordWhicheverAnswersFirst) {
  const auto& [install, isAttributedFirst] = GetParam();
  serveSample();
  play(
      fmt::format("set plugin.country '\"{}\"'\nset attribution.conversion '{}'", install.country, install.conversion));
  // Holding back the fetch lets the attribution data arrive first. Without the delay the order is
  // the other way round, and the record has to be applied after the rest of the configuration has
  // been parsed.
  if (isAttributedFirst) play("set remoteConfig.delay 2");
  boot();
  EXPECT_EQ(config().fullTotalOfday, install.dailyCap);
  EXPECT_EQ(config().full2Deltatime, 90000) << "a waiting record must not undo the later steps";
  EXPECT_EQ(config().mytargetStepFloorECPMFull, "101;102");
  // Compares the 12 characters of full_default and leaves the rest open, so the test does not
  // depend on the unit lists that follow.
  EXPECT_EQ(config().adCfPlacementFull.substr(0, 12), "full_default");
  EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1'000'000);
}

// The two summer_x rows differ in their media source alone: with snapchat_int the campaign record
// applies, with tapjoy_int the default does. An empty country falls back to the default as well.
constexpr Install installs[] = {
    {"Organic", "US", "{}", 100},
    {"Country", "VN", "{}", 50},
    {"UnknownCountry", "", "{}", 100},
    {"Campaign", "US", R"({"campaign":"Spring_Sale_2"})", 10},
    {"CampaignAndSource", "US", R"({"campaign":"summer_x","media_source":"snapchat_int"})", 10},
    {"OtherSource", "US", R"({"campaign":"summer_x","media_source":"tapjoy_int"})", 100},
};

// Six installs times two orders give twelve tests, named for example CountryBefore when the
// attribution data comes first and CountryAfter when the fetch does.
INSTANTIATE_TEST_SUITE_P(, Regions, testing::Combine(testing::ValuesIn(installs), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Before" : "After");
                         });

TEST_F(Remote, EveryFlatKeyReachesItsStoredKeyAndItsConsumer) {
  struct Row {
    // The defaults build on the members before them, so their order matters. A row with one text
    // sends 7 and expects 7 under the same key; a second text changes the stored key, a third the
    // value sent, and a fourth the value kept, as where 150 is sent and 1.5 is stored.
    std::string remote, stored = remote, sent = "7", kept = sent;
  };
  const Row rows[] = {
      {"level_show_request_IDFA_iOS", "lv_show_request_idfa"},
      {"cf_lv_ktro"},
      {"cf_ver_os_show_idfa"},
      {"cf_ads_placement", "cf_ads_placement", "{}"},
      {"cf_ver_game_show_idfa"},
      {"LvShowRate", "mem_lv_showrate", ",1,"},
      {"cf_count_open_checkcon"},
      {"cf_lv_checkcon"},
      {"cf_trathai_xadu"},
      {"cf_adcanvas_CMP"},
      {"cf_adcanvas_enable"},
      {"cf_adcanvas_alshow"},
      {"cf_adcanvas_click"},
      {"cf_adaudio_enable"},
      {"cf_adaudio_CMP"},
      {"cf_adaudio_deltatime"},
      {"cf_adaudio_cofull"},
      {"cf_flag_mylog", "mem_flag_log"},
      {"cf_url_mylog", "mem_url_log", "http://log.sandbox.test/x"},
      {"is_unload_when_lowmem"},
      {"is_vali_appsf"},
      {"cf_per_post_adva", "mem_va_of_ad_postfir"},
      {"time_splash_scr", "time_splash_scr", "3"},
      {"cf_show_first_open"},
      {"cf_count_show_aodiomob"},
      {"cf_time_close_ntfull"},
      {"cf_time_close_ntfull2"},
      {"cf_show_langage", "cf_show_langage", "0"},
      {"cf_per_post_iap"},
      {"cf_per_postfir_iap"},
      {"cf_use_native_cl"},
      {"cf_bnnt_refresh"},
      {"cf_ntcl_closeclick", "cf_ntcl_clos_w_click"},
      {"cf_ss_show2_first"},
      {"cf_ntfull_fb_excluse", "cf_ntfull_fb_excluse", "1;2;3"},
      {"cf_ntcl_fb_excluse", "cf_ntcl_fb_excluse", "1;2;3;4"},
      {"cf_bnnt_showmedia"},
      {"cf_check_ad_err", "cf_check_ad_err", "1"},
      {"flag_log_4check_err"},
      {"cf_threshold_troas"},
      {"cf_threshold_troasgr", "cf_threshold_troasgr", "1,,2,3"},
      {"cf_threshold_top", "cf_threshold_top", "5,x,3,4,5"},
      {"cf_splash_vn", "cf_show_splash_vn"},
      {"cf_post_ad_ntsplash", "cf_post_ad_ntsplash", "150", "1.5"},
      {"cf_post_ad_ntfull2", "cf_post_ad_ntfull2", "150", "1"},
      {"cf_ntcl_flic", "mem_cf_ntcl_flic", "1,2,3,4"},
      {"cf_admob_targeting", "cf_admob_targeting", "1,1,2"},
      {"cf_fb_per_post_ads", "fb_mem_per_post"},
      {"cf_logic_skip"},
      {"cf_deltatime_nextloadid", "cf_deltime_load_admob2id"},
      {"cf_admob_load_all"},
      {"cf_check_lowdevie_4ad", "flag_cde_4_ad"},
      {"cf_admob_layout_ntfull", "cf_layout_ntfull"},
      {"cf_game_mode"},
      {"cf_show_btpvp", "mem_s_show_btpvp", "0"},
  };
  // All keys go out together before a single start, so the test also shows that no value stops the
  // reading of another.
  for (const Row& row : rows) sandbox().setRemote(row.remote, row.sent);
  boot();
  // A script step that fails throws. Catching that row by row reports each failing key by name
  // instead of ending at the first.
  for (const Row& row : rows)
    EXPECT_NO_THROW(play(fmt::format("expect pref {} '{}'", row.stored, row.kept))) << row.remote;

  // Storing a value is half the way; from here on the test looks at the fields that the running
  // components read. isApplyLogicSkip is dereferenced, so it must hold a value by now.
  EXPECT_EQ(std::tuple(FIRhelper::perPostAdVa, FIRhelper::flagLog4CheckErr, *AdSkip::isApplyLogicSkip),
            std::tuple(7, 7, 7));
  // The sent number counts ten-thousandths, so 7 becomes 0.0007. The share for the splash keeps
  // its fraction, 1.5 out of 150.
  EXPECT_EQ(std::tuple(FIRhelper::ValueDailyAdRevenew, FIRhelper::perPostAdsNtSplash), std::tuple(7.f / 10000, 1.5f));
  // Sent was 1,,2,3. Index 2 yields the 3, which shows that the empty part is skipped and does not
  // take a place.
  EXPECT_EQ(FIRhelper::TroasTier[2], 3.f / 10000);
  // Sent was 5,x,3,4,5. The 5 arrives at index 0, but index 2 reads 920 and not the 3, so the
  // values behind the unreadable x are not taken over.
  EXPECT_EQ(std::tuple(FIRhelper::AdTopThreshold[0], FIRhelper::AdTopThreshold[2]),
            std::tuple(5.f / 10000, 920.f / 10000));
  EXPECT_EQ(std::tuple(AdsHelper::Instance().useNativeCollapse, AdsHelper::Instance().isNtclCloseWhenClick),
            std::tuple(7, 7));
  EXPECT_EQ(std::tuple(AdsAFbMy::FbPerPost, AdsAdmobMy::timeDeltaLoad, AutoPerformanceOptimizer::flagCheckDevice4Ads),
            std::tuple(7, 7, 7));
  EXPECT_EQ(AdAudioHelper::Instance().CfCountShowAudioMob, 7);
  play(R"(expect seen log cf_trathai_xadu=7
          expect not shown MainScreen.btPvp
          expect seen java 'GameUtil.cfCheckAdErr(True)')");
}

TEST_F(Remote, EveryMemberOfTheAdConfigurationReachesItsStoredKey) {
  // These values index the two arrays below, so a new kind needs an entry at the same position in
  // both.
  enum Kind { Integer, Seconds, Text, Units };
  struct Row {
    // A row with a single name expects the stored key to be the same as the member.
    std::string member, stored = member;
    Kind kind = Integer;
  };
  // Each member gets a number of its own, so that two that are crossed show.
  constexpr std::string_view sent[] = {"{}", "{}", R"("cir:{}")", R"({{"p":{{"list":"{}"}}}})"};
  // What the preference must contain for each kind. Seconds are stored in milliseconds, so
  // fullDeltatime is sent as 317 and kept as 317000. Units sent without further fields are kept
  // with -1 between the placement and its list.
  constexpr std::string_view kept[] = {"{}", "{}000", "cir:{}", "p,-1,{}"};
  std::vector<std::string> checks;
  // Sets one remote key whose record contains all the given members, and notes the matching
  // expectations. They are checked after the start, when all groups have been served.
  const auto serve = [&](const std::string& key, const std::vector<Row>& rows) {
    std::vector<std::string> members;
    for (const auto& [member, stored, kind] : rows) {
      // checks grows by one with every row and is shared by all calls, so the numbers run on
      // across the groups: maskAdsStatus gets 300, bnReload 301, and no number comes twice.
      const size_t number = 300 + checks.size();
      // The format depends on the kind and is not known at compile time, which fmt accepts only
      // through runtime.
      members.push_back(jsonQuote(member) + ":" + fmt::format(fmt::runtime(sent[kind]), number));
      checks.push_back("expect pref " + stored + " " + fmt::format(fmt::runtime(kept[kind]), number));
    }
    const std::string entry = "{" + text::join(members, ",") + "}";
    // Unit lists sit directly in their record, the other kinds below default. The first row
    // decides for the whole group, so Units must not be mixed with other kinds, and rows must not
    // be empty.
    sandbox().setRemote(key, rows[0].kind == Units ? entry : R"({"default":)" + entry + "}");
  };
  serve("ads_region_android", {{"maskAdsStatus", "cf_mask_ads_status"},
                               {"bnReload", "cf_time_reload_banner"},
                               {"bnChangeCl", "cf_time_change_banner"},
                               {"bnAutoReload", "cf_time_autoreload_banner"},
                               {"bnclAutoReload", "cf_time_autoreload_bannercl"},
                               {"bnclTypeAutoReload", "cf_type_autoreload_bannercl"},
                               {"Sdk_version_show_banner", "android_build_ver_show_bn"},
                               {"bn_session_start", "cf_bn_sesion_show"},
                               {"bn_time_start", "cf_bn_tstart_show"},
                               {"fullTotalOfday", "cf_fullTotalOfday"},
                               {"fullLevelStart", "cf_fullLevelStart"},
                               {"fullSessionStart", "cf_fullSessionStart"},
                               {"fullTimeStart", "cf_fullTimeStart"},
                               {"fullFlagFor2vscl", "cf_fullFlagFor2vscl"},
                               {"fullNtIsIc", "cf_fullNtIsIc"},
                               {"defaultFullNumover", "cf_fulldefaultnumover"},
                               {"fullShowPlaying", "cf_fullShowPlaying"},
                               {"fullDeltatime", "cf_fullDeltatime", Seconds},
                               {"fullImgDeltatime", "cf_fullImgDeltatime", Seconds},
                               {"loadMaxLow", "cf_load_maxlow"},
                               {"deltaLose", "cf_full_deltalose"},
                               {"deltaTimeFullGift", "cf_full_deltatfugift", Seconds},
                               {"giftTotalOfday", "cf_giftTotalOfday"},
                               {"giftDeltatime", "cf_giftDeltatime", Seconds},
                               {"cf_open_ad_typen", "cf_open_ad_type"},
                               {"cf_open_ad_showat"},
                               {"cf_open_ad_show_firstopen"},
                               {"cf_open_ad_deltime"},
                               {"cf_open_ad_timestart"},
                               {"cf_open_ad_level_show"},
                               {"cf_open_ad_wait_first"},
                               {"cf_open_ad_timebg", "cf_open_ad_tbg"},
                               {"cf_open_ad_formatopen"},
                               {"cf_open_newlogicn"},
                               {"cf_type_myopenad"},
                               {"is_log_admob_va2af"},
                               {"is_log_admob_va2af_me"},
                               {"ad_va_divide"},
                               {"step_show_banner", "cf_step_banner", Text},
                               {"fullExcluseRun", "cf_full_excluse_run", Text},
                               {"interval_showfull", "cf_fullNumover", Text},
                               {"steplevel_showfull", "cf_fullsteplevel", Text},
                               {"step_show_full", "cf_step_full", Text},
                               {"logic_fullrw", "cf_fullrw", Text},
                               {"step_show_gift", "cf_step_gift", Text}});
  serve("ads_region2_android", {{"full2LevelStartn", "cf_full2LevelStart"},
                                {"full2StartTime", "cf_full2Starttime"},
                                {"full2SessionTime", "cf_full2Sessiontime"},
                                {"full2CountFull", "cf_full2CountFull"},
                                {"full2Deltatime", "cf_full2Deltatime", Seconds},
                                {"full2TypeShow", "cf_full2TypeShow"},
                                {"full2FlagVn", "cf_full2Flag4VN"},
                                {"full2Numover", "cf_full2numover"},
                                {"full2Step", "cf_full2StepShow", Text},
                                {"cf_ntfull_click", "mem_cf_ntfull_lic", Text},
                                {"cf_ntfbfull_click", "mem_cf_ntfbfull_lic", Text},
                                {"cf_nt_dayclick", "mem_cf_nt_dayflic", Text}});
  serve("cf_ids_placement", {{"cf_openad", "cf_placement_openad", Units},
                             {"cf_banner", "cf_placement_banner", Units},
                             {"cf_native_bn", "cf_placement_bnnt", Units},
                             {"cf_native_cl", "cf_placement_ntcl", Units},
                             {"cf_banner_collapse", "cf_placement_collapse", Units},
                             {"cf_banner_rect", "cf_placement_rect", Units},
                             {"cf_rect_native", "cf_placement_rectnt", Units},
                             {"cf_native", "cf_placement_native", Units},
                             {"cf_nativefull", "cf_placement_ntfull", Units},
                             {"cf_nativeicfull", "cf_placement_nticfull", Units},
                             {"cf_nativepgfull", "cf_placement_ntpgfull", Units},
                             {"cf_full", "cf_placement_full", Units},
                             {"cf_fullRwInter", "cf_placement_fullrwinter", Units},
                             {"cf_fullRwRw", "cf_placement_fullrwrw", Units},
                             {"cf_gift", "cf_placement_gift", Units},
                             {"cf_nativegift", "cf_placement_ntgift", Units},
                             {"cf_full_img", "mem_ad_placement_low", Units}});
  serve("mytarget_ad_placement", {{"cf_banner", "mytarget_banner_floor_ecpm", Text},
                                  {"cf_full", "mytarget_full_floor_ecpm", Text},
                                  {"cf_gift", "mytarget_gift_floor_ecpm", Text}});
  serve("yandex_ad_placement", {{"cf_banner", "yandex_banner_floor_ecpm", Text},
                                {"cf_full", "yandex_full_floor_ecpm", Text},
                                {"cf_gift", "yandex_gift_floor_ecpm", Text}});
  boot();
  for (const std::string& check : checks) EXPECT_NO_THROW(play(check)) << check;
}

// The parameter is the rest of a remote command: a key and its value, quoted for the script where
// needed.
class BadRemote : public Remote, public testing::WithParamInterface<const char*> {};

TEST_P(BadRemote, EndsTheParseWithALogLineAndStoresNoFlatKey) {
  // cf_game_mode is a perfectly good flat key. Its absence afterwards shows that the exception
  // ended the parse before the flat keys were reached.
  play(fmt::format("remote {}\nremote cf_game_mode 1", GetParam()));
  boot();
  EXPECT_THAT(traced("log", "corvelkit: fir ex="), SizeIs(1));
  play("expect not stored cf_game_mode");
}

// These are valid JSON of the wrong shape or range: an array or a number in place of a record, a
// number in place of a text, 1e10 for an int, a bool for a number, and a placement without a list.
INSTANTIATE_TEST_SUITE_P(, BadRemote,
                         testing::Values("ads_region_android [1]", R"(ads_region_android '{"default":3}')",
                                         R"(ads_region_android '{"default":{"step_show_banner":5}}')",
                                         R"(ads_region_android '{"default":{"bnReload":1e10}}')",
                                         R"(ads_region2_android '{"default":{"full2Numover":true}}')",
                                         R"(cf_ids_placement '{"cf_full":{"full_default":{}}}')"));

TEST_F(Remote, OddNumbersAreRoundedSaturatedOrSkipped) {
  // A number out of range in a flat key is skipped, and the keys beside it are still read. In the
  // ad record 3000000 seconds make 3000000000 milliseconds, more than an int holds, and are cut to
  // the largest int.
  play(R"(remote ads_region_android '{"default":{"bnReload":2.5,"fullDeltatime":3000000,"ad_va_divide":0}}'
          pref cf_lv_checkcon int 9
          remote cf_lv_checkcon many
          remote cf_game_mode 1
          pref cf_count_open_checkcon int 80
          remote cf_count_open_checkcon 99999999999
          remote cf_show_langage 2147483648
          remote cf_bnnt_refresh -2147483649
          remote cf_ss_show2_first 1e10
          remote cf_time_close_ntfull 2147483647
          remote cf_time_close_ntfull2 -2147483648)");
  boot();
  EXPECT_EQ(std::tuple(config().timeReloadBanner, config().fullDeltatime), std::tuple(2, 2147483647));
  // Skipped values leave what was stored before, 9 and 80, or nothing at all. Four lie beyond 32
  // bits: 99999999999, 2147483648, -2147483649 and 1e10. The two extreme ints themselves are still
  // accepted.
  play(R"(expect not stored ad_va_divide
          expect pref cf_lv_checkcon 9
          expect pref cf_game_mode 1
          expect pref cf_count_open_checkcon 80
          expect not stored cf_show_langage
          expect not stored cf_bnnt_refresh
          expect not stored cf_ss_show2_first
          expect seen log 'cf_show_langage=2147483648 is beyond 32 bits'
          expect count log 'beyond 32 bits' 4
          expect pref cf_time_close_ntfull 2147483647
          expect pref cf_time_close_ntfull2 -2147483648)");

  // The configuration's own integer reading keeps its default alike.
  EXPECT_EQ(FIRhelper::FirConfigGet("cf_count_open_checkcon", 5), 5);
  // The smallest int is a proper value and must not be mistaken for a failed reading, which would
  // give the default 5.
  EXPECT_EQ(FIRhelper::FirConfigGet("cf_time_close_ntfull2", 5), std::numeric_limits<int>::min());
  // One line comes from the parse during the start, the other from the direct reading just above.
  play("expect count log 'cf_count_open_checkcon=99999999999 is beyond 32 bits' 2");
}

/// A share of a revenue that no percentage can be, from the remote configuration and as an older version stored it.
class BadShare : public Remote, public testing::WithParamInterface<const char*> {};

TEST_P(BadShare, CountsAsAbsentAsALogAddressThatIsNoWebAddressDoes) {
  // The bad share is planted twice for two of the keys, as a stored preference and as a remote
  // value, so neither source may bring it into use.
  play(fmt::format(R"(pref cf_per_post_iap int {0}
                      pref mem_va_of_ad_postfir int {0}
                      remote cf_per_post_iap {0}
                      remote cf_per_post_adva {0}
                      remote cf_fb_per_post_ads {0}
                      remote cf_per_postfir_iap {0}
                      remote cf_url_mylog log.example/api
                      remote cf_game_mode 1)",
                   GetParam()));
  boot();
  // A rejected remote value does not touch the preferences: the planted ones stay as they were and
  // the others are never created. The five log lines belong to the four shares and the log
  // address.
  play(fmt::format(R"(expect pref cf_per_post_iap {0}
                      expect pref mem_va_of_ad_postfir {0}
                      expect not stored fb_mem_per_post
                      expect not stored cf_per_postfir_iap
                      expect not stored mem_url_log
                      expect pref cf_game_mode 1
                      expect seen log 'fir cf_per_post_iap is no percentage from 0 to 100, and counts as absent'
                      expect seen log 'fir cf_url_mylog is no http or https address, and counts as absent'
                      expect count log 'counts as absent' 5)",
                   GetParam()));
  // Although the bad number is still stored, the fields in use read 100 and 5.
  EXPECT_EQ(std::tuple(AdRevenue::perPostAdVa, AdsAFbMy::FbPerPost), std::tuple(100, 5));

  // The purchase shows that the stored share is not applied to the revenue either: the amount is
  // 0.6930 for every parameter, even for the negative ones.
  InappHelper::Instance().BuyPackage("gold_1", "test", [](const PurchaseCallback&) {});
  play("until 3 shown SandboxStore\ntap SandboxStore.buyBtn\nwait 1\nexpect seen attribution af_revenue=0.6930");
}

// -1 and 101 are the nearest values outside the accepted range from 0 to 100; the other two lie
// far outside.
INSTANTIATE_TEST_SUITE_P(, BadShare, testing::Values("-70", "-1", "101", "2147483647"));

TEST_F(Remote, AValueLongerThanAnyOfTheConfigurationsCountsAsAbsent) {
  // Each is padded to one byte more than a value may have, and the last one to just as much.
  const auto padded = [](std::string_view start, std::string_view end, size_t length) {
    // Fills the middle with blanks up to exactly the given length. That length must be at least
    // the size of both parts together, because the subtraction is unsigned and would wrap around.
    return fmt::format("{}{}{}", start, std::string(length - start.size() - end.size(), ' '), end);
  };
  // 64 << 10 is 65536 bytes, so the values with one byte more are the 65537 that the log lines
  // name.
  constexpr size_t most = 64 << 10;
  // ab_shop and ab_rain differ in length by a single byte: the first is over the limit and stays
  // out, the second just meets it and is stored. The blanks in the ad record lie inside its text,
  // so the JSON itself remains valid.
  play(fmt::format(R"(remote ads_region_android '{}'
                      remote cf_ntcl_flic '{}'
                      remote cf_log_ab_test_key '["ab_shop","ab_rain"]'
                      remote ab_shop '{}'
                      remote cf_game_mode '{}'
                      remote ab_rain '{}')",
                   padded(R"({"default":{"step_show_full":"cir:8#re:0)", R"("}})", most + 1),
                   padded("1,2", ",3,4", most + 1), padded("big", "packs", most + 1), padded("", "1", most + 1),
                   padded("x", "y", most)));
  boot();
  // A padded text that had been taken over would be far longer than 100 characters.
  EXPECT_LT(config().stepShowFull.size(), 100u);
  // The step setting is not the cir:8 that was sent. An ad record that is too long counts as
  // missing and raises no exception, so the flat keys are read as usual.
  play(R"(expect pref cf_step_full cir:6#re:0,10,20
          expect not stored mem_cf_ntcl_flic
          expect not stored ab_shop
          expect not stored cf_game_mode
          expect stored ab_rain
          expect seen log 'fir ads_region_android is 65537 bytes long, beyond the 65536 that a value may have, and counts as absent'
          expect not seen log 'fir ex=')");
  for (const char* key : {"cf_ntcl_flic", "ab_shop", "cf_game_mode"}) {
    EXPECT_THAT(traced("log", fmt::format("fir {} is 65537 bytes long", key)), testing::Not(IsEmpty())) << key;
  }
  // Direct readings follow the same limit and return the default that the caller passes, for texts
  // and for numbers.
  EXPECT_EQ(FIRhelper::FirConfigGet("cf_ntcl_flic", "default"), "default");
  EXPECT_EQ(FIRhelper::FirConfigGet("cf_game_mode", 5), 5);
}

TEST_F(Remote, WithoutAdKeysNothingIsAppliedButTheOtherParsersRun) {
  // Replaces the whole set of remote values with an empty one, so the flat key added next is the
  // only one served.
  sandbox().set("remote", JsonValue::parse("{}"));
  play("remote cf_game_mode 1");
  boot();
  play("expect seen log parserConfig1\nexpect pref cf_game_mode 1\nexpect count java GameUtil.configAppOpenAd 1");
}

TEST_F(Remote, AFailedFetchParsesNothing) {
  // The key is served but the fetch fails, so nothing may be stored. One fir_ event is left, where
  // a successful start reports both fir_init_1 and fir_rm_fetch_1.
  play("set remoteConfig.failing true\nremote cf_game_mode 1");
  boot();
  play(
      "expect seen log 'unsuccessful LastFetchStatus:Failure'\nexpect not stored cf_game_mode\nexpect count event fir_ "
      "1");
}

// Builds on SdkCoreTest and not on AppTest: the app is not started, and a test adds just the
// components it needs.
class RemoteWithoutTheSdk : public SdkCoreTest {};

TEST_F(RemoteWithoutTheSdk, AKeyForAnAbsentComponentIsStoredAndTheKeysAfterItAreRead) {
  sandbox().set("remote", JsonValue::parse(R"({"cf_ads_placement": "{}", "time_splash_scr": 4, "cf_use_native_cl": 0,
      "cf_count_show_aodiomob": 9, "cf_logic_skip": 1, "cf_check_lowdevie_4ad": 2, "cf_game_mode": 5})"));
  // These two components are enough to fetch and parse; the ad components that some of the keys
  // address are not created here.
  Node& node = scene().createNode("Analytics");
  node.add<FIRhelper>();
  node.add<RemoteConfiguration>();
  play("wait 2");
  EXPECT_THAT(traced("log", "fir ex="), IsEmpty());
  // The value 1 was stored under cf_logic_skip, but the field that would use it stays unset.
  EXPECT_FALSE(AdSkip::isApplyLogicSkip);
  // The low-device key is the one of the seven that leaves no preference. cf_game_mode arrives
  // nevertheless, so a missing component does not end the parse.
  play(R"(expect pref cf_ads_placement {}
          expect pref time_splash_scr 4
          expect pref cf_use_native_cl 0
          expect pref cf_count_show_aodiomob 9
          expect pref cf_logic_skip 1
          expect not stored flag_cde_4_ad
          expect pref cf_game_mode 5)");
}

} // namespace
} // namespace brixo
