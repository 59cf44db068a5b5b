/*
 * Loads, saves, copies and parses the ad settings of one record. Tables of Stored entries tie a
 * preference key to a member and a fallback, and they drive loading, saving, copying and key
 * lookup alike. Loading and copying fill the plain members first and then run the parse helpers,
 * because the lists are derived from those texts. The collapsible banner's intervals and the
 * day-active conditions go the other way on saving: their texts are rebuilt from the lists. The
 * regional check can override values of the chained interstitial, so it runs after a load or copy
 * and before a full save.
 */
#include "sdk/ads/config/ObjectAdsCf.h"

#include <algorithm>
#include <span>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/storage/Preferences.h"
#include "sdk/ads/config/AdIdsConfig.h"
#include "sdk/core/DeviceIdentity.h"
#include "sdk/core/SessionClock.h"

namespace brixo {
namespace {

using Cf = ObjectAdsCf;
using Ids = AdIdsConfig;

// A step text here is the first value of its field, and is also parsed when the field's own text
// yields no source.
constexpr std::string_view builtInBannerStep = "cir:6#re:0", builtInFullStep = "cir:6#re:0,10,20",
                           builtInGiftStep = "cir:6#re:0", builtInFullRw = "-1,2,5,90,90,240";

/// A number or a text of the record, with its key and the value that it has until one is stored.
class Stored {
public:
  constexpr Stored(std::string_view key, int Cf::*member, int fallback)
      : key_(key), number_(member), firstNumber_(fallback) {}
  constexpr Stored(std::string_view key, std::string Cf::*member, std::string_view fallback)
      : key_(key), text_(member), firstText_(fallback) {}
  // Keeps the address of the setting, whose text is read at load and not when the table is built.
  constexpr Stored(std::string_view key, std::string Cf::*member, const TextSetting& fallback)
      : key_(key), text_(member), firstSetting_(&fallback) {}

  constexpr std::string_view key() const { return key_; }
  void load(Cf& cf) const {
    // The fallback replaces the member's initial value from the class: with nothing stored,
    // fullDefaultNumover starts at 2 and is 1 after a load.
    if (number_) cf.*number_ = prefs().getInt(key_, firstNumber_);
    if (text_) cf.*text_ = prefs().getText(key_, firstSetting_ ? firstSetting_->read() : firstText_);
  }
  // Relies on exactly one of number_ and text_ being set, which the constructors ensure.
  void save(const Cf& cf) const { number_ ? prefs().setInt(key_, cf.*number_) : prefs().setText(key_, cf.*text_); }
  void copy(Cf& to, const Cf& from) const {
    if (number_ && number_ != &Cf::verShowBanner) to.*number_ = from.*number_;
    if (text_) to.*text_ = from.*text_;
  }

private:
  std::string_view key_;
  int Cf::*number_ = nullptr;
  int firstNumber_ = 0;
  std::string Cf::*text_ = nullptr;
  std::string_view firstText_;
  // When set, it is used in place of firstText_.
  const TextSetting* firstSetting_ = nullptr;
};

// Values from earlier runs sit under these keys, so renaming one loses the stored value and brings
// back the fallback. The member's type decides between number and text.
constexpr Stored generalFields[] = {
    {"cf_mask_ads_status", &Cf::maskAdsStatus, 15},
    {"cf_open_ad_type", &Cf::OpenAdShowtype, 3},
    {"cf_open_ad_showat", &Cf::OpenAdShowat, 1},
    {"cf_open_ad_tbg", &Cf::OpenAdTimeBg, 20},
    {"cf_open_ad_formatopen", &Cf::OpenAdFlagOpenFormat, 1},
    {"cf_open_ad_show_firstopen", &Cf::OpenAdIsShowFirstOpen, 1},
    {"cf_open_ad_deltime", &Cf::OpenAdDelTimeOpen, 30},
    {"cf_open_ad_timestart", &Cf::OpenAdTimeShowStart, 0},
    {"cf_open_ad_level_show", &Cf::OpenadLvshow, 1},
    {"cf_open_ad_wait_first", &Cf::OpenAdTimeWaitShowFirst, 60},
    {"cf_placement_openad", &Cf::adCfPlacementOpen, Ids::AdmobPlOpenAd},
    {"cf_type_myopenad", &Cf::typeMyopenAd, 0},
    {"android_build_ver_show_bn", &Cf::verShowBanner, 0},
    {"cf_placement_native", &Cf::adCfPlacementNative, Ids::AdmobPlNative},
    {"cf_placement_banner", &Cf::adCfPlacementBanner, Ids::AdmobPlBanner},
    {"cf_placement_bnnt", &Cf::adCfPlacementBnNt, Ids::AdmobPlBnNt},
    {"cf_placement_rectnt", &Cf::adCfPlacementRectNt, Ids::AdmobPlRectNt},
    {"cf_placement_ntcl", &Cf::adCfPlacementNattiveCl, Ids::AdmobPlBnNativeCl},
    {"cf_placement_collapse", &Cf::adCfPlacementCollapse, Ids::AdmobPlCl},
    {"cf_placement_rect", &Cf::adCfPlacementRect, Ids::AdmobPlRect},
    {"cf_placement_ntfull", &Cf::adCfPlacementNtFull, Ids::AdmobPlNtFull},
    {"cf_placement_nticfull", &Cf::adCfPlacementNtIcFull, Ids::AdmobPlNtIcFull},
    {"cf_placement_ntpgfull", &Cf::adCfPlacementNtPgFull, Ids::AdmobPlNtPgFull},
    {"cf_placement_full", &Cf::adCfPlacementFull, Ids::AdmobPlFullAll},
    {"cf_placement_fullrwinter", &Cf::adCfPlacementFullRwInter, Ids::AdmobPlFullRwInter},
    {"cf_placement_fullrwrw", &Cf::adCfPlacementFullRwRw, Ids::AdmobPlFullRwRw},
    {"cf_placement_gift", &Cf::adCfPlacementGift, Ids::AdmobPlGift},
    {"cf_placement_ntgift", &Cf::adCfPlacementNtGift, Ids::AdmobPlNtGift},
    {"mytarget_banner_floor_ecpm", &Cf::mytargetStepFloorECPMBanner, Ids::TargetBnFloor},
    {"mytarget_full_floor_ecpm", &Cf::mytargetStepFloorECPMFull, Ids::TargetFullFloor},
    {"mytarget_gift_floor_ecpm", &Cf::mytargetStepFloorECPMGift, Ids::TargetGiftFloor},
    {"yandex_banner_floor_ecpm", &Cf::yandexStepFloorECPMBanner, Ids::YandexBnFloor},
    {"yandex_full_floor_ecpm", &Cf::yandexStepFloorECPMFull, Ids::YandexFullFloor},
    {"yandex_gift_floor_ecpm", &Cf::yandexStepFloorECPMGift, Ids::YandexGiftFloor},
    {"cf_special_type", &Cf::specialType, 0},
    {"cf_special_data", &Cf::specialData, ""},
};

constexpr Stored bannerFields[] = {
    {"cf_step_banner", &Cf::stepShowBanner, builtInBannerStep},
    {"cf_bn_sesion_show", &Cf::bnSessionShow, 1},
    {"cf_bn_tstart_show", &Cf::bnTimeStartShow, 0},
    {"cf_time_reload_banner", &Cf::timeReloadBanner, 36000},
    {"cf_time_change_banner", &Cf::timeChangeCl2Banner, 15},
    {"cf_time_autoreload_banner", &Cf::timeAutoReloadBanner, -1},
    {"cf_time_autoreload_bannercl", &Cf::timeAutoReloadBannerCl, -1},
    {"cf_type_autoreload_bannercl", &Cf::typeAutoReloadBannerCl, 0},
};

// Units are mixed: 30000 in fullDeltatime is 30 seconds in ms, while fullTimeStart counts seconds.
constexpr Stored fullFields[] = {
    {"cf_fullTotalOfday", &Cf::fullTotalOfday, 200},
    {"cf_fullLevelStart", &Cf::fullLevelStart, 3},
    {"cf_fullSessionStart", &Cf::fullSessionStart, 1},
    {"cf_fullFlagFor2vscl", &Cf::fullFlagFor2vscl, 7},
    {"cf_fullNtIsIc", &Cf::fullNtIsIc, 1},
    {"cf_fullTimeStart", &Cf::fullTimeStart, 0},
    {"cf_fulldefaultnumover", &Cf::fullDefaultNumover, 1},
    {"cf_fullShowPlaying", &Cf::fullShowPlaying, 0},
    {"cf_fullNumover", &Cf::fullIntervalnumover, ""},
    {"cf_fullsteplevel", &Cf::fullStepLevel, ""},
    {"cf_fullDeltatime", &Cf::fullDeltatime, 30000},
    {"cf_fullImgDeltatime", &Cf::fullImgDeltatime, 90000},
    {"cf_type_full_start", &Cf::typeLoadStart, 1},
    {"cf_load_maxlow", &Cf::isLoadMaxLow, 0},
    {"cf_step_full", &Cf::stepShowFull, builtInFullStep},
    {"cf_full_excluse_run", &Cf::excluseFullrunning, ""},
    {"cf_fullrw", &Cf::cfFullRw, builtInFullRw},
    {"cf_full_deltalose", &Cf::fullDeltaLose, 1},
    {"cf_full_deltatfugift", &Cf::fullDeltaTime4Gift, 0},
};

// full2Sessiontime is in seconds, so 3600 is an hour, but full2Deltatime is in ms.
constexpr Stored full2Fields[] = {
    {"cf_full2LevelStart", &Cf::full2LevelStart, 1},
    {"cf_full2numover", &Cf::full2Numover, 1},
    {"cf_full2Deltatime", &Cf::full2Deltatime, 30000},
    {"cf_full2TypeShow", &Cf::full2TypeShow, 3},
    {"cf_full2Starttime", &Cf::full2Starttime, 0},
    {"cf_full2Sessiontime", &Cf::full2Sessiontime, 3600},
    {"cf_full2CountFull", &Cf::full2CountFull, 0},
    {"cf_full2StepShow", &Cf::full2StepShow, "cir:20#re:60,61,21,10"},
    {"cf_full2Flag4VN", &Cf::full2Flag4VN, 0},
};

constexpr Stored giftFields[] = {
    {"cf_giftTotalOfday", &Cf::giftTotalOfday, 200},
    {"cf_giftDeltatime", &Cf::giftDeltatime, 5000},
    {"cf_step_gift", &Cf::stepShowGift, builtInGiftStep},
};

// Loading, copying and isStoredKey walk this list, but saveAllConfig saves the groups one by one,
// so a new group has to be added in both places.
constexpr std::span<const Stored> allGroups[] = {generalFields, bannerFields, fullFields, full2Fields, giftFields};

// These two are written back from their parsed lists.
constexpr std::string_view clIntervalKey = "cf_clNumover", dayActiveKey = "cf_full_dayactive";

void save(std::span<const Stored> group, const Cf& cf) {
  for (const Stored& field : group) field.save(cf);
}

} // namespace

bool ObjectAdsCf::isStoredKey(std::string_view key) {
  if (key == clIntervalKey || key == dayActiveKey) return true;
  return std::ranges::any_of(allGroups, [&](std::span<const Stored> group) {
    return std::ranges::any_of(group, [&](const Stored& field) { return field.key() == key; });
  });
}

// Sets the identity alone; the settings wait for a load or copy. An empty campaign becomes
// "default" and another is lowered, as CampaignRule does with its rule text.
ObjectAdsCf::ObjectAdsCf(std::string code, std::string_view media)
    : countrycode(std::move(code)), mediaCampain(media.empty() ? "default" : text::lower(media)) {}

void ObjectAdsCf::loadFromPlayerPrefs() {
  for (const auto group : allGroups) {
    for (const Stored& field : group) field.load(*this);
  }
  clIntervalnumover = prefs().getText(clIntervalKey);
  parseBannerTexts();
  parseFullTexts();
  parserFullRw(builtInFullRw); // what a short or damaged text leaves in force
  parserFullRw(cfFullRw);
  parserDayActive(prefs().getText(dayActiveKey));
  parseLaterTexts();
}

void ObjectAdsCf::saveAllConfig() {
  // Runs first, so that the values it forces are the ones stored.
  checkFlagVn();
  save(generalFields, *this);
  saveBNConfig();
  saveFullConfig();
  savefull2Cf();
  saveGiftConfig();
}

void ObjectAdsCf::saveBNConfig() const {
  save(bannerFields, *this);
  // The list is the source here: a change to clIntervalnumover is not saved until it has been
  // parsed.
  prefs().setText(clIntervalKey, listIntervaltoString(clListIntervalShow));
}

void ObjectAdsCf::saveFullConfig() const {
  save(fullFields, *this);
  prefs().setText(dayActiveKey, dayActiveToString());
}

void ObjectAdsCf::savefull2Cf() const { save(full2Fields, *this); }
void ObjectAdsCf::saveGiftConfig() const { save(giftFields, *this); }

// Copies the texts and parses them anew, so the lists match the texts held here. Nothing is stored
// until the record is saved.
void ObjectAdsCf::coppyFromOther(const ObjectAdsCf& other) {
  if (&other == this) return;
  logLine("corvelkit: object ads coppy {} to {}", other.countrycode, countrycode);
  for (const auto group : allGroups) {
    for (const Stored& field : group) field.copy(*this, other);
  }
  clIntervalnumover = other.clIntervalnumover;
  parseBannerTexts();
  copyCfFullFromOther(other);
  // Emptied beforehand, so that no old window survives, whatever specialData holds.
  listSpecialShow.clear();
  parseLaterTexts();
}

// Expects the caller to have copied the plain members already, because parseFullTexts reads this
// record's own texts.
void ObjectAdsCf::copyCfFullFromOther(const ObjectAdsCf& other) {
  logLine("corvelkit: ads full coppy cf from  {} to {}", other.countrycode, countrycode);
  parseFullTexts();
  // The index points into the list, so both have to come from the same record.
  cfDayActiveIdx = other.cfDayActiveIdx;
  cfDayActiveCon = other.cfDayActiveCon;
  // Copied as numbers and not parsed from cfFullRw, which carries over what is in force in the
  // other record even if its text was short or damaged.
  for (const auto number : {&Cf::fullRwType, &Cf::fullRwNumSession, &Cf::fullRwNumTotal, &Cf::fullRwTimeStart,
                            &Cf::fullRwTimeSession, &Cf::fullRwDeltatime}) {
    this->*number = other.*number;
  }
}

void ObjectAdsCf::parseBannerTexts() {
  parserIntervalnumoverShow(clIntervalnumover, false);
  parSerStepBN(stepShowBanner);
  // Only the lists get the built-in sources. stepShowBanner keeps the text that arrived, and a
  // save writes that one.
  if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(builtInBannerStep);
  // Comes from the preferences on each call, so a copy does not take over the other record's
  // native list.
  parSerStepNative(prefs().getText("cf_step_native", "0,10"));
}

void ObjectAdsCf::parseFullTexts() {
  parserIntervalnumoverShow(fullIntervalnumover, true);
  parserFullStepLevelShow(fullStepLevel);
  parSerStepFull(stepShowFull);
  if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(builtInFullStep);
  parSerExcluseFull(excluseFullrunning);
}

void ObjectAdsCf::parseLaterTexts() {
  parSerStepFull2(full2StepShow);
  // Has to follow the loading or copying of the members, which would otherwise bring back the
  // full2TypeShow that it overrides.
  checkFlagVn();
  parSerStepGift(stepShowGift);
  if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(builtInGiftStep);
  parSerSpecialStep(specialData);
}

// One shared bit is enough: flag 2 and full2Flag4VN 3 give 2, so the limits apply. With
// full2Flag4VN 0 no device matches. Nothing here puts the earlier values back.
void ObjectAdsCf::checkFlagVn() {
  const int flag = DeviceIdentity::getFlagVn();
  if ((flag & full2Flag4VN) == 0) return;
  full2TypeShow = 0;
  full2Sessiontime = 1800;
  logLine("corvelkit: ads full in nc ta={0}, cf={1}", flag, full2Flag4VN);
}

// The first match wins and both ends count: with ranges 1 to 3 and 3 to 7, day 3 gives index 0.
// The choice stands until the next call, so it has to be made again when the day or the list
// changes.
void ObjectAdsCf::checkDayActive() {
  const auto today =
      std::ranges::find_if(cfDayActiveCon, [](const auto& c) { return c.covers(sessionClock().activeDay); });
  cfDayActiveIdx = today == cfDayActiveCon.end() ? -1 : static_cast<int>(today - cfDayActiveCon.begin());
}

// Both ends count, unlike in the interval lists as CollapsibleBanner reads them. With a range 1 to
// 10 ahead of 10 to 20, level 10 gets the first. The pointer goes stale when the list is filled
// again.
const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int lv) const {
  for (const StepLevelShowfull& range : fullListStepLevelShow) {
    if (range.startlevel <= lv && lv <= range.endLevel) return &range;
  }
  return nullptr;
}

const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
  // The bounds check covers -1 as well as an index left over from a longer list. The pointer leads
  // into cfDayActiveCon, so do not keep it across a change of that list.
  return cfDayActiveIdx >= 0 && cfDayActiveIdx < std::ssize(cfDayActiveCon) ? &cfDayActiveCon[cfDayActiveIdx] : nullptr;
}

} // namespace brixo
