/*
 * Applies the entries of the remote ad configuration to a record through tables that pair a
 * member's name with a function. The four functions at the end each pass their table to
 * applyMembers, which walks the table and not the entry: members it does not list are ignored, and
 * listed ones that the entry lacks leave their values alone. Rows without a scope write to the
 * record they are given. Rows that ask for `Own` or `Default` change state outside it, such as
 * preferences, AdsHelper, FIRhelper or HandOvers, and must not run for a candidate.
 */
#include "sdk/remote/EntryMembers.h"

#include <span>

#include "base/Numbers.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/analytics/AppsFlyerHelperScript.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/remote/HandOvers.h"
#include "sdk/remote/RemoteText.h"

namespace brixo {
namespace {

using Cf = ObjectAdsCf;
using Value = const JsonValue&;
using enum EntryScope;

struct Member {
  std::string_view name;
  // A plain function pointer, which lets the tables be constexpr and hold template instances as
  // well as lambdas without captures.
  void (*apply)(Cf&, Value);
  /// The least that an entry must be for this member to count.
  EntryScope scope = Candidate;
};

// The field is a template argument and not a parameter, so that every instance has the signature
// that `Member::apply` asks for.
template <int Cf::*field>
void integer(Cf& record, Value value) {
  record.*field = remoteInt(value);
}

// The configuration gives seconds and the record keeps milliseconds: 30 becomes 30000. A value
// such as 3000000 would exceed a 32-bit int when multiplied, which is why the multiplication
// saturates.
template <int Cf::*field>
void secondsAsMillis(Cf& record, Value value) {
  record.*field = saturatingMultiply(remoteInt(value), 1000);
}

template <std::string Cf::*field>
void plainText(Cf& record, Value value) {
  record.*field = value.asText();
}

/// A text that is kept as it came, and parsed.
template <std::string Cf::*field, auto parse, auto... arguments>
void grammar(Cf& record, Value value) {
  (record.*parse)(record.*field = value.asText(), arguments...);
}

// Returns what it stored, so that a caller can set the preference and the variable in one
// expression and the two cannot differ.
int storeInt(std::string_view key, int value) {
  prefs().setInt(key, value);
  return value;
}

// Gives the text back for the same reason: what is handed over is exactly what was stored.
const std::string& storeText(std::string_view key, Value value) {
  prefs().setText(key, value.asText());
  return value.asText();
}

void setIronLogic(Cf&, Value value) {
  const AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Find();
  const bool isFromIron = attribution && attribution->checkSameSource("ir");
  // The configured value counts only for an install whose source matches "ir". For any other, or
  // without an attribution helper, 0 is stored over whatever an earlier run left, and the value is
  // not even read.
  AdsHelper::Instance().statusLogicIron = storeInt("mem_cf_login_iron", isFromIron ? remoteInt(value) : 0);
}

void setFirstOpenMode(Cf&, Value value) {
  AdsHelper::Instance().isNewlogFirtOpen = storeInt("cf_open_newlogicn", remoteInt(value));
}

void setAdmobToAttribution(Cf&, Value value) {
  FIRhelper::isLogAdmobRevenueAppsFlyer = storeInt("is_log_admob_va2af", remoteInt(value));
}

void setMediatedAdmobToAttribution(Cf&, Value value) {
  FIRhelper::isLogAdmobRevenueAppsFlyerinMe = storeInt("is_log_admob_va2af_me", remoteInt(value));
}

void setRevenueDivisor(Cf&, Value value) {
  // Zero and negative numbers are ignored, and both the preference and the divisor in use stay as
  // they were.
  if (const int divisor = remoteInt(value); divisor > 0)
    FIRhelper::AdmobRevenewDivide = storeInt("ad_va_divide", divisor);
}

// The names on the left belong to the configuration and can differ from the fields: "bnReload"
// fills `timeReloadBanner`. A `grammar` row keeps the raw text in its field and then has it
// parsed, and a bool after the parser is passed on to it. Rows marked `Own` are skipped for
// candidates. Those marked `Default` count only in the entry called "default", so a country's
// entry that names "ad_va_divide" changes nothing.
constexpr Member regionMembers[] = {
    {"maskAdsStatus", integer<&Cf::maskAdsStatus>},
    {"bnReload", integer<&Cf::timeReloadBanner>},
    {"bnChangeCl", integer<&Cf::timeChangeCl2Banner>},
    {"bnAutoReload", integer<&Cf::timeAutoReloadBanner>},
    {"bnclAutoReload", integer<&Cf::timeAutoReloadBannerCl>},
    {"bnclTypeAutoReload", integer<&Cf::typeAutoReloadBannerCl>},
    {"Sdk_version_show_banner", integer<&Cf::verShowBanner>},
    {"step_show_banner", grammar<&Cf::stepShowBanner, &Cf::parSerStepBN>},
    {"bn_session_start", integer<&Cf::bnSessionShow>},
    {"bn_time_start", integer<&Cf::bnTimeStartShow>},
    {"interval_showcl", grammar<&Cf::clIntervalnumover, &Cf::parserIntervalnumoverShow, false>},
    {"step_show_native", [](Cf& record, Value value) { record.parSerStepNative(value.asText()); }},
    {"fullTotalOfday", integer<&Cf::fullTotalOfday>},
    {"fullLevelStart", integer<&Cf::fullLevelStart>},
    {"fullSessionStart", integer<&Cf::fullSessionStart>},
    {"fullTimeStart", integer<&Cf::fullTimeStart>},
    {"fullFlagFor2vscl", integer<&Cf::fullFlagFor2vscl>},
    {"fullNtIsIc", integer<&Cf::fullNtIsIc>},
    {"defaultFullNumover", integer<&Cf::fullDefaultNumover>},
    {"fullShowPlaying", integer<&Cf::fullShowPlaying>},
    {"fullExcluseRun", grammar<&Cf::excluseFullrunning, &Cf::parSerExcluseFull>},
    {"fullDeltatime", secondsAsMillis<&Cf::fullDeltatime>},
    {"fullImgDeltatime", secondsAsMillis<&Cf::fullImgDeltatime>},
    {"loadMaxLow", integer<&Cf::isLoadMaxLow>},
    {"interval_showfull", grammar<&Cf::fullIntervalnumover, &Cf::parserIntervalnumoverShow, true>},
    {"steplevel_showfull", grammar<&Cf::fullStepLevel, &Cf::parserFullStepLevelShow>},
    {"step_show_full", grammar<&Cf::stepShowFull, &Cf::parSerStepFull>},
    {"logic_fullrw", grammar<&Cf::cfFullRw, &Cf::parserFullRw>},
    {"deltaLose", integer<&Cf::fullDeltaLose>},
    {"deltaTimeFullGift", secondsAsMillis<&Cf::fullDeltaTime4Gift>},
    {"cf_day_activen", [](Cf& record, Value value) { record.parserDayActive(value); }},
    {"giftTotalOfday", integer<&Cf::giftTotalOfday>},
    {"giftDeltatime", secondsAsMillis<&Cf::giftDeltatime>},
    {"step_show_gift", grammar<&Cf::stepShowGift, &Cf::parSerStepGift>},
    {"special_con", [](Cf& record, Value value) { record.parSerSpecial(value); }},
    {"cf_open_ad_typen", integer<&Cf::OpenAdShowtype>},
    {"cf_open_ad_showat", integer<&Cf::OpenAdShowat>},
    {"cf_open_ad_show_firstopen", integer<&Cf::OpenAdIsShowFirstOpen>},
    {"cf_open_ad_deltime", integer<&Cf::OpenAdDelTimeOpen>},
    {"cf_open_ad_timestart", integer<&Cf::OpenAdTimeShowStart>},
    {"cf_open_ad_level_show", integer<&Cf::OpenadLvshow>},
    {"cf_open_ad_wait_first", integer<&Cf::OpenAdTimeWaitShowFirst>},
    {"cf_open_ad_timebg", integer<&Cf::OpenAdTimeBg>},
    {"cf_open_ad_formatopen", integer<&Cf::OpenAdFlagOpenFormat>},
    {"cf_open_newlogicn", setFirstOpenMode, Own},
    {"cf_type_myopenad", integer<&Cf::typeMyopenAd>},
    {"cf_logic_iron", setIronLogic, Own},
    {"is_log_admob_va2af", setAdmobToAttribution, Default},
    {"is_log_admob_va2af_me", setMediatedAdmobToAttribution, Default},
    {"ad_va_divide", setRevenueDivisor, Default},
};

// The three click rows ask for `Own` because the same entry is applied again to each waiting
// record. Without that scope, every candidate would store and hand over the text once more.
constexpr Member chainedMembers[] = {
    {"full2LevelStartn", integer<&Cf::full2LevelStart>},
    {"full2StartTime", integer<&Cf::full2Starttime>},
    {"full2SessionTime", integer<&Cf::full2Sessiontime>},
    {"full2CountFull", integer<&Cf::full2CountFull>},
    {"full2Deltatime", secondsAsMillis<&Cf::full2Deltatime>},
    {"full2TypeShow", integer<&Cf::full2TypeShow>},
    {"full2FlagVn", integer<&Cf::full2Flag4VN>},
    {"full2Numover", integer<&Cf::full2Numover>},
    {"full2Step", grammar<&Cf::full2StepShow, &Cf::parSerStepFull2>},
    {"cf_ntfull_click", [](Cf&, Value value) { HandOvers::setCfNtFull(storeText("mem_cf_ntfull_lic", value)); }, Own},
    {"cf_ntfbfull_click", [](Cf&, Value value) { HandOvers::setCfNtFullFb(storeText("mem_cf_ntfbfull_lic", value)); },
     Own},
    {"cf_nt_dayclick", [](Cf&, Value value) { HandOvers::setCfNtdayClick(storeText("mem_cf_nt_dayflic", value)); },
     Own},
};

// The floors are kept as text and not parsed here. The Yandex table uses the same member names for
// other fields, so an entry has to go to the table of its own network.
constexpr Member myTargetMembers[] = {
    {"cf_banner", plainText<&Cf::mytargetStepFloorECPMBanner>},
    {"cf_full", plainText<&Cf::mytargetStepFloorECPMFull>},
    {"cf_gift", plainText<&Cf::mytargetStepFloorECPMGift>},
};

constexpr Member yandexMembers[] = {
    {"cf_banner", plainText<&Cf::yandexStepFloorECPMBanner>},
    {"cf_full", plainText<&Cf::yandexStepFloorECPMFull>},
    {"cf_gift", plainText<&Cf::yandexStepFloorECPMGift>},
};

void applyMembers(std::span<const Member> members, Value entry, Cf& record, EntryScope scope) {
  // Checked first, so that an entry of the wrong kind throws before any member has been applied.
  if (!entry.isObject()) throw JsonError(entry.dump() + " is no object");
  for (const Member& member : members) {
    const auto value = entry.find(member.name);
    // An absent member is no error. A present one needs at least the row's scope: an `Own` row
    // runs for `Own` and `Default` entries, but not for a `Candidate`. If a value throws, the rows
    // before it have already taken effect.
    if (value && scope >= member.scope) member.apply(record, *value);
  }
}

} // namespace

// The only one of the four tables with `Default` rows, so here the difference between the default
// entry and a country's own matters.
void applyRegionEntry(Value entry, Cf& record, EntryScope scope) { applyMembers(regionMembers, entry, record, scope); }
void applyChainedEntry(Value entry, Cf& record, EntryScope scope) {
  applyMembers(chainedMembers, entry, record, scope);
}
void applyMyTargetFloors(Value entry, Cf& record, EntryScope scope) {
  applyMembers(myTargetMembers, entry, record, scope);
}
void applyYandexFloors(Value entry, Cf& record, EntryScope scope) { applyMembers(yandexMembers, entry, record, scope); }

} // namespace brixo
