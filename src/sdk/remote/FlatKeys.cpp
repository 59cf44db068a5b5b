/*
 * Two constexpr tables describe the remote keys that hold a single value, and read() turns one row
 * at a time into a stored preference and, where the row names a hook, an immediate call. A row
 * passes through its gate and its check before anything is stored, so a key that is absent, gated
 * off or refused leaves the earlier preference as it was. Rows run in table order. isFlatKey
 * searches the same tables, so a new row is known there without further work.
 */
#include "sdk/remote/FlatKeys.h"

#include <cmath>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/net/Url.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/core/AdSkip.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/remote/HandOvers.h"
#include "sdk/remote/RemoteText.h"
#include "sdk/shell/SDKManager.h"

namespace brixo {
namespace {

/// A key is an integer unless it has a `text` or a `percent` entry.
struct FlatKey {
  std::string_view remote;
  /// Empty for the remote name.
  std::string_view stored;
  // Null means unconditional. It is asked only when the key has a value, and before `accepts`, so
  // a gated row logs no refusal.
  bool (*onlyIf)() = nullptr;
  // Runs after the integer has been stored. A row with `text` or `percent` takes another branch in
  // read() and does not reach this hook.
  void (*then)(int) = nullptr;
  // Setting it also makes the value a text in the preferences. It wins over `percent` if a row has
  // both.
  void (*text)(const std::string&) = nullptr;
  /// A percentage is stored as a share of at most `most`, and kept in this variable.
  float* percent = nullptr;
  // The limit applies after the division by 100: with a limit of 1, a remote 250 becomes 2.5 and
  // is kept as 1. Left at 0, it would force the share to 0.
  float most = 0;
  /// A value that fails it counts as absent, with a line of the log that says why.
  bool (*accepts)(std::string_view) = nullptr;
  // Follows the key's remote name in the log line, so it has to read on from there. It belongs in
  // each row that sets `accepts`.
  std::string_view refusal;
};

/// The share of a revenue that is reported: below zero it would report a loss, and above all of it more than was paid.
bool isRevenueShare(std::string_view value) {
  // Text that is no number counts as 0 and passes here; the integer branch of read() then skips
  // it. So the refusal line is for real numbers out of range, such as 120 or -5.
  const double share = text::toDouble(value).value_or(0);
  return share >= 0 && share <= 100;
}
constexpr std::string_view noShare = "is no percentage from 0 to 100";

// The address is only parsed, not contacted. One that does not parse leaves the stored address in
// place.
bool isWebAddress(std::string_view value) { return Url::parse(value).has_value(); }

// Does nothing with the value, but its presence in `text` is what makes read() store a string.
// Without it a row such as LvShowRate would be parsed as an integer.
void onlyStore(const std::string&) {}

// The variable is a template argument because `then` is a plain function pointer and can carry no
// state: each variable gets a function of its own.
template <auto* variable>
void assign(int value) {
  *variable = value;
}

// The same for a member of AdsHelper. The helper is looked up at the time of the call; when there
// is none, the value is in the preferences only.
template <auto field>
void assignToAds(int value) {
  if (AdsHelper* ads = AdsHelper::Find()) ads->*field = value;
}

// Counts as on while nothing is stored, since the default of 2 passes the test.
bool isIdfaRequestOn() { return prefs().getInt("lv_show_request_idfa", 2) >= 1; }
void logTrathaiXadu(int value) { logLine("corvelkit: fir cf_trathai_xadu={0}", value); }
void setCheckAdErr(int value) { GameHelperAndroid::cfCheckAdErr(value == 1); }
// The remote integer is in ten-thousandths, so 2500 becomes 0.25. The cast comes before the
// division, which would otherwise drop the fraction.
void setTroasThreshold(int value) { FIRhelper::ValueDailyAdRevenew = static_cast<float>(value) / 10000; }
void setTroasTiers(const std::string& list) { FIRhelper::parThresholdTroas(list); }
void setTopThresholds(const std::string& list) { FIRhelper::parThresholdTop(list); }

// read() has stored the rules by now, so without a helper they are still in the preferences.
void setPlacementRules(const std::string& rules) {
  if (AdsHelper* ads = AdsHelper::Find()) ads->parserConfigAdsPlacement(rules);
}

// The flag is static, but it is changed only while an AdsHelper exists.
void setLogicSkip(int value) {
  if (AdsHelper::Exists()) AdSkip::isApplyLogicSkip = value;
}

void setSplashTime(int seconds) {
  if (SDKManager* sdk = SDKManager::Find()) sdk->updateTimeSplash(seconds);
}

// A row that gives only `remote` is an integer stored under that same name, with nobody told. To
// add a key, pick the hook by the kind of value: `then` for integers, `text` for strings,
// `percent` for shares. Renaming `stored` would cut the key off from values already saved on
// devices.
constexpr FlatKey sdkKeys[] = {
    {.remote = "level_show_request_IDFA_iOS", .stored = "lv_show_request_idfa", .onlyIf = isIdfaRequestOn},
    {.remote = "cf_lv_ktro"},
    {.remote = "cf_ads_placement", .text = setPlacementRules},
    {.remote = "cf_ver_os_show_idfa"},
    {.remote = "cf_ver_game_show_idfa"},
    {.remote = "LvShowRate", .stored = "mem_lv_showrate", .text = onlyStore},
    {.remote = "cf_count_open_checkcon"},
    {.remote = "cf_lv_checkcon"},
    {.remote = "cf_trathai_xadu", .then = logTrathaiXadu},
    {.remote = "cf_adcanvas_CMP"},
    {.remote = "cf_adcanvas_enable"},
    {.remote = "cf_adcanvas_alshow"},
    {.remote = "cf_adcanvas_click"},
    {.remote = "cf_adaudio_enable"},
    {.remote = "cf_adaudio_CMP"},
    {.remote = "cf_adaudio_deltatime"},
    {.remote = "cf_adaudio_cofull"},
    {.remote = "cf_flag_mylog", .stored = "mem_flag_log"},
    {.remote = "cf_url_mylog",
     .stored = "mem_url_log",
     .text = onlyStore,
     .accepts = isWebAddress,
     .refusal = "is no http or https address"},
    {.remote = "is_unload_when_lowmem"},
    {.remote = "is_vali_appsf"},
    {.remote = "cf_per_post_adva",
     .stored = "mem_va_of_ad_postfir",
     .then = assign<&FIRhelper::perPostAdVa>,
     .accepts = isRevenueShare,
     .refusal = noShare},
    {.remote = "time_splash_scr", .then = setSplashTime},
    {.remote = "cf_show_first_open"},
    {.remote = "cf_count_show_aodiomob", .then = HandOvers::setCountShowAudioMob},
    {.remote = "cf_time_close_ntfull"},
    {.remote = "cf_time_close_ntfull2"},
    {.remote = "cf_show_langage"},
    {.remote = "cf_per_post_iap", .accepts = isRevenueShare, .refusal = noShare},
    {.remote = "cf_per_postfir_iap", .accepts = isRevenueShare, .refusal = noShare},
    {.remote = "cf_use_native_cl", .then = assignToAds<&AdsHelper::useNativeCollapse>},
    {.remote = "cf_bnnt_refresh"},
    {.remote = "cf_ntcl_closeclick",
     .stored = "cf_ntcl_clos_w_click",
     .then = assignToAds<&AdsHelper::isNtclCloseWhenClick>},
    {.remote = "cf_ss_show2_first"},
    {.remote = "cf_ntfull_fb_excluse", .text = HandOvers::setCfNtFullFbExcluse},
    {.remote = "cf_ntcl_fb_excluse", .text = HandOvers::setCfNtClFbExcluse},
    {.remote = "cf_bnnt_showmedia", .then = HandOvers::setTypeBnnt},
    {.remote = "cf_check_ad_err", .then = setCheckAdErr},
    {.remote = "flag_log_4check_err", .then = assign<&FIRhelper::flagLog4CheckErr>},
    {.remote = "cf_threshold_troas", .then = setTroasThreshold},
    {.remote = "cf_threshold_troasgr", .text = setTroasTiers},
    {.remote = "cf_threshold_top", .text = setTopThresholds},
    {.remote = "cf_splash_vn", .stored = "cf_show_splash_vn"},
    {.remote = "cf_post_ad_ntsplash", .percent = &FIRhelper::perPostAdsNtSplash, .most = 100},
    {.remote = "cf_post_ad_ntfull2", .percent = &FIRhelper::perPostAdsNtFull2, .most = 1},
    {.remote = "cf_ntcl_flic", .stored = "mem_cf_ntcl_flic", .text = HandOvers::setCfNtCl},
    {.remote = "cf_admob_targeting", .text = HandOvers::targetTing},
    {.remote = "cf_fb_per_post_ads",
     .stored = "fb_mem_per_post",
     .then = HandOvers::setFbPerPost,
     .accepts = isRevenueShare,
     .refusal = noShare},
    {.remote = "cf_logic_skip", .then = setLogicSkip},
    {.remote = "cf_deltatime_nextloadid", .stored = "cf_deltime_load_admob2id", .then = HandOvers::setTimeDeltaLoad},
    {.remote = "cf_admob_load_all"},
    {.remote = "cf_check_lowdevie_4ad",
     .stored = "flag_cde_4_ad",
     .onlyIf = AdsHelper::Exists,
     .then = HandOvers::setFlagCheckDevice4Ads},
    {.remote = "cf_admob_layout_ntfull", .stored = "cf_layout_ntfull"},
};

// These rows have no hooks: the game's values go to the preferences and no further.
constexpr FlatKey gameKeys[] = {
    {.remote = "cf_game_mode"},
    {.remote = "cf_show_btpvp", .stored = "mem_s_show_btpvp"},
};

/// A number whose text is no number is skipped, and so is a whole number that does not fit.
void read(const FlatKey& key) {
  // An absent key ends here, so the preference keeps what an earlier fetch stored rather than
  // going back to a default.
  const auto value = remoteText(key.remote);
  if (!value || (key.onlyIf && !key.onlyIf())) return;
  // The check sees the raw text, before any conversion or storing. A cf_per_post_iap of "120" is
  // logged and the earlier share stays.
  if (key.accepts && !key.accepts(*value)) {
    return logLine("corvelkit: fir {} {}, and counts as absent", key.remote, key.refusal);
  }
  // cf_flag_mylog, for example, goes under mem_flag_log, while cf_lv_checkcon keeps its own name.
  const std::string_view stored = key.stored.empty() ? key.remote : key.stored;
  // The first of `text`, `percent` and integer that applies decides the type of the preference.
  // Each branch converts before it stores, so a failed conversion writes nothing.
  if (key.text) {
    // Stored before the hook runs, so a hook that looks in the preferences finds the new value.
    prefs().setText(stored, *value);
    key.text(*value);
  } else if (key.percent) {
    const auto real = text::toDouble(*value);
    // A NaN has to be stopped here, because std::clamp compares false on it and would let it
    // through into the variable and the preference.
    if (!real || std::isnan(*real)) return;
    *key.percent = static_cast<float>(std::clamp<double>(*real / 100, 0, key.most));
    // What is stored is the limited share, not the percentage: a remote 40 is saved as 0.4.
    prefs().setFloat(stored, *key.percent);
  } else if (const auto number = FIRhelper::intOf(key.remote, *value)) {
    // As with texts, the preference comes first and the hook second.
    prefs().setInt(stored, *number);
    if (key.then) key.then(*number);
  }
}

} // namespace

void parserCfGame() { std::ranges::for_each(sdkKeys, read); }

void FIRParserOtherConfig::parserInGameConfig() { std::ranges::for_each(gameKeys, read); }

// Both names count, so cf_splash_vn and cf_show_splash_vn each answer true. The search is linear
// over both tables.
bool isFlatKey(std::string_view name) {
  const auto named = [&](const FlatKey& key) { return key.remote == name || key.stored == name; };
  return std::ranges::any_of(sdkKeys, named) || std::ranges::any_of(gameKeys, named);
}

} // namespace brixo
