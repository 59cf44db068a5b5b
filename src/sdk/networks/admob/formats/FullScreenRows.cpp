/*
 * Defines the constant rows that turn the shared full-screen code into ten separate formats. Small
 * templates take a member function as their argument and adapt the differing signatures of
 * lookups, loads and shows to the plain function pointers that a row holds. Constexpr builders
 * fill in the load and report rules that several rows share. A field that a row leaves out keeps
 * its default, which often carries meaning: a null event name sends nothing, and a null `clear`
 * means that high-floor ads are not told apart.
 */
#include "sdk/networks/admob/formats/FullScreenRows.h"

#include <functional>

#include "base/Numbers.h"
#include "engine/storage/Preferences.h"
#include "sdk/networks/admob/plugin/AdmobCode.h"

namespace brixo::admobRows {
namespace {

using enum ReportRules::Counted;
using enum FullScreenRow::Reward;
using Plugin = AdmobCalls&;
using Unit = const UnitRequest&;
using Text = const std::string&;
using Terms = const ShowTerms&;
using State = AdmobState;

// For getters that take `is4Show`. It is passed on, so a show can find another placement's ad
// where a load would not.
template <auto getPl>
FullRecord substituting(const AdsBase& adapter, std::string_view pl, bool is4Show) {
  return std::invoke(getPl, adapter, pl, is4Show);
}

template <auto getPl>
FullRecord ownOnly(const AdsBase& adapter, std::string_view pl, bool /*is4Show*/) {
  return std::invoke(getPl, adapter, pl);
}

// Each plugin method given as the argument makes a separate plain function, whose address fits
// `LoadRules::request`. The unit's index, list and orientation are left out here; the variants
// below pass on what their plugin call takes.
template <auto load>
void loadById(Plugin plugin, Unit unit) {
  (plugin.*load)(unit.placement, unit.adsId);
}

template <auto load>
void loadByIndex(Plugin plugin, Unit unit) {
  (plugin.*load)(unit.placement, unit.adsId, unit.index);
}

template <auto load>
void loadNative(Plugin plugin, Unit unit) {
  (plugin.*load)(unit.placement, unit.adsId, unit.index, unit.orient);
}

// Passes `adPos` as well, so that the plugin knows which of the page's two lists the unit is for.
template <auto load>
void loadForPage(Plugin plugin, Unit unit) {
  (plugin.*load)(unit.placement, unit.adPos, unit.adsId, unit.index);
}

// The terms are dropped: for these formats, a delay has been waited out by FullScreenFormat before
// this is called.
template <auto show>
bool showPlain(Plugin plugin, Text placement, Terms) {
  return (plugin.*show)(placement);
}

bool showInterstitial(Plugin plugin, Text placement, Terms) { return plugin.showFull(placement); }

template <auto show>
bool showNative(Plugin plugin, Text placement, Terms terms) {
  // The close button argument is the opposite of `isHideBtClose`. The layout is read from the
  // preferences at each show, with 1 as the fallback, so a changed value applies from the next
  // show.
  return (plugin.*show)(placement, !terms.isHideBtClose, terms.timeClose, terms.timeNtDl, terms.isAutoCloseWhenClick,
                        prefs().getInt("cf_layout_ntfull", 1), terms.isShow2);
}

template <auto show>
bool showPage(Plugin plugin, Text placement, Terms terms) {
  // Pages use this fixed time and do not read `timeClose` from the terms.
  constexpr int secondsUntilClosable = 15;
  // The plugin waits out a page's delay itself and is given milliseconds: a `timeDelay` of 1.5
  // becomes 1500.
  return (plugin.*show)(placement, !terms.isHideBtClose, secondsUntilClosable,
                        truncateToInt<int>(terms.timeDelay * 1000.f));
}

using Request = decltype(LoadRules::request);

// Not paced, so after a failure the next unit is requested without a pause. Only the repeated
// tries of the last unit are a second apart. With no `loadAllBit`, these formats have no bit in
// `flagLoadAll`.
constexpr LoadRules atOnce(Request request, State::Flag isNew) {
  return {.request = request, .isNew = isNew, .testsUnitId = true, .retries = true};
}

// The values follow the field order of LoadRules. Its last four fields are all bool, so reordering
// them would still compile but switch the wrong rules.
constexpr LoadRules paced(Request request, State::Flag isNew, int loadAllBit, bool testsUnitId = true) {
  return {request, isNew, loadAllBit, true, testsUnitId, true};
}

// No retries of the last unit. The final true sets `hasTwoLists`, which makes FullScreenFormat
// treat the format as a page: PairLoad loads it, the plugin handles its delay, and its ads are
// unnamed in the ledger.
constexpr LoadRules twoLists(Request request, State::Flag isNew, int loadAllBit) {
  return {request, isNew, loadAllBit, true, true, false, true};
}

// Giving a `scaledLine` is also what turns on the scaling of revenue for chained and first-open
// ads, so it is more than a log text.
constexpr ReportRules nativeReports(State::Flag isClick, const char* scaledLine) {
  return {.word = "native_full",
          .adEvents = {"ads_fullnt_load", "ads_fullnt_load_1", "ads_fullnt_load_0", "ads_fullnt_imp"},
          .countEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},
          .counted = AtRevenueUnlessChained,
          .clickEvent = "show_ads_full_nt_click",
          .chainedClickEvent = "show_ads_full2_nt_click",
          .isClick = isClick,
          .detectsTestAds = true,
          .notesNativeEcpm = true,
          .scaledLine = scaledLine};
}

// Counts an impression at dismissal, once per closed page, rather than at revenue, which can come
// from either of its two ads. There are no load or impression events and no separate event for
// chained clicks.
constexpr ReportRules pageReports(State::Flag isClick, const char* clickEvent) {
  return {.word = "native_full",
          .countEvents = {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0_nt"},
          .counted = AtDismissal,
          .clickEvent = clickEvent,
          .isClick = isClick,
          .detectsTestAds = true,
          .notesNativeEcpm = true};
}

} // namespace

// High-floor ads are told apart here, since `clear` is set: loadedState can answer 2, and such an
// ad survives a clear.
const FullScreenRow interstitial{
    .format = {admobCode::interstitial,
               &AdsBase::dicPLFull,
               paced(loadByIndex<&AdmobCalls::loadFull>, &State::fullisnew, 0x01),
               {.word = "interstitial",
                .adEvents = {"ads_full_load", "ads_full_load_1", "ads_full_load_0", "ads_full_imp"},
                .countEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0"},
                .counted = AtRevenueUnlessChained,
                .isClick = &State::fullIsClick}},
    .lookUp = substituting<&AdsBase::getPlFull>,
    .show = showInterstitial,
    .clear = &AdmobCalls::clearCurrFull,
    .isLastChained = &AdsBase::isFull2};

// Uses the same type code, dictionary member and plugin calls as `interstitial`. It has no restart
// flag and its own event names. With `marksShowing` off, its record does not count as showing, so
// a load or another show is possible while an ad is up, and the ledger keeps the callers apart.
const FullScreenRow lowFloor{
    .format = {admobCode::interstitial,
               &AdsBase::dicPLFull,
               atOnce(loadByIndex<&AdmobCalls::loadFull>, nullptr),
               {.word = "interstitial",
                .adEvents = {"ads_fulllow_load", "ads_fulllow_load_1", "ads_fulllow_load_0", "ads_fulllow_imp"},
                .countEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10"},
                .counted = AtRevenueUnlessChained,
                .isClick = &State::fullowIsClick}},
    .lookUp = substituting<&AdsBase::getPlFull>,
    .show = showInterstitial,
    .clear = &AdmobCalls::clearCurrFull,
    .isLastChained = &AdsBase::isFull2,
    .marksShowing = false};

// Unit ids are requested without the "ca-app-pub" test. With no `isEarned`, the reward is noted in
// the adapter's `isRewardCom`, and the end of a show calls onGiftClose instead of onFullClose.
const FullScreenRow rewarded{
    .format = {admobCode::rewarded,
               &AdsBase::dicPLGift,
               paced(loadByIndex<&AdmobCalls::loadGift>, &State::giftisnew, 0x02, /*testsUnitId=*/false),
               {.word = "rewarded",
                .adEvents = {"ads_gift_load", "ads_gift_load_1", "ads_gift_load_0", "ads_gift_imp"},
                .countEvents = {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0"},
                .isClick = &State::giftIsClick}},
    .lookUp = ownOnly<&AdsBase::getPlGift>,
    .show = showPlain<&AdmobCalls::showGift>,
    .clear = &AdmobCalls::clearCurrGift,
    .reward = WhenEarned,
    .reload = &AdsBase::onGiftClose};

// Shown in the place of an interstitial, so it shares `isFull2` and ends through onFullClose, yet
// it answers a reward. That reward has its own flag, apart from `isRewardCom`.
const FullScreenRow rewardedAsInterstitial{
    .format = {admobCode::rewardedAsInterstitial,
               &AdsBase::dicPLFullRwInter,
               atOnce(loadById<&AdmobCalls::loadFullRwInter>, &State::fullRwInterisnew),
               {.word = "rewarded_interstitial", .countEvents = {"show_ads_total_imp", "show_ads_full_rwin_imp_0"}}},
    .lookUp = substituting<&AdsBase::getPlFullRwInter>,
    .show = showPlain<&AdmobCalls::showFullRwInter>,
    .isLastChained = &AdsBase::isFull2,
    .reward = WhenEarned,
    .isEarned = &State::isFullRewardCom};

// Built like `rewardedAsInterstitial`, with a dictionary and flags of its own, so a reward earned
// in one format does not count for the other.
const FullScreenRow rewardedAsRewarded{
    .format = {admobCode::rewardedAsRewarded,
               &AdsBase::dicPLFullRwRw,
               atOnce(loadById<&AdmobCalls::loadFullRwRw>, &State::fullRwRwisnew),
               {.word = "rewarded", .countEvents = {"show_ads_total_imp", "show_ads_full_rwrw_imp_0"}}},
    .lookUp = substituting<&AdsBase::getPlFullRwRw>,
    .show = showPlain<&AdmobCalls::showFullRwRw>,
    .isLastChained = &AdsBase::isFull2,
    .reward = WhenEarned,
    .isEarned = &State::isFullRwRwRewardCom};

// Notes chained shows in `isOpenAd2`, so its calls leave the interstitials' `isFull2` alone.
const FullScreenRow appOpen{
    .format = {admobCode::appOpen,
               &AdsBase::dicPLOpenAd,
               atOnce(loadById<&AdmobCalls::loadOpenAd>, &State::openadisnew),
               {.word = "openad",
                .countEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_oad"},
                .counted = AtRevenueUnlessChained,
                .isClick = &State::openIsClick}},
    .lookUp = ownOnly<&AdsBase::getPlOpenAd>,
    .show = showPlain<&AdmobCalls::showOpenAd>,
    .isLastChained = &AdsBase::isOpenAd2};

// Its lookup may substitute another placement's ad at show time, and it has no `clear`, so its
// loaded state is at most 1.
const FullScreenRow nativeFull{
    .format = {admobCode::nativeFull, &AdsBase::dicPLNtFull,
               paced(loadNative<&AdmobCalls::loadNativeFull>, &State::nativefullisnew, 0x04),
               nativeReports(&State::fullntIsClick, "corvelkit: ads fullnt {0} admobmy onpaid v={1} perpost={2}")},
    .lookUp = substituting<&AdsBase::getPlNtFull>,
    .show = showNative<&AdmobCalls::showNativeFull>,
    .isLastChained = &AdsBase::isFullNt2};

// Shares bit 0x04 of `flagLoadAll` with `nativeFull`, so the two switch to loading all units
// together. They also share `isFullNt2`, which holds the latest show call of either format.
const FullScreenRow nativeIcon{
    .format = {admobCode::nativeIcon, &AdsBase::dicPLNtIcFull,
               paced(loadNative<&AdmobCalls::loadNativeIcFull>, &State::nativeicfullisnew, 0x04),
               nativeReports(&State::fullnticIsClick, "corvelkit: ads fullntic {0} admobmy onpaid v={1} perpost={2}")},
    .lookUp = substituting<&AdsBase::getPlNtIcFull>,
    .show = showNative<&AdmobCalls::showNativeIcFull>,
    .isLastChained = &AdsBase::isFullNt2};

// A closed page is always rewarded, whether or not the plugin sent a reward callback, and no
// chained flag is kept.
const FullScreenRow nativePage{
    .format = {admobCode::nativePage, &AdsBase::dicPLNtPgFull,
               twoLists(loadForPage<&AdmobCalls::loadNativePgFull>, &State::ntpgfullisnew, 0x20),
               pageReports(&State::ntpgfullIsClick, "show_ads_full_ntpg_click")},
    .lookUp = ownOnly<&AdsBase::getPlNtPgFull>,
    .show = showPage<&AdmobCalls::showNativePgFull>,
    .reward = Always};

// Works as a page like `nativePage`, but its end calls onGiftClose, as for `rewarded`.
const FullScreenRow nativeRewarded{
    .format = {admobCode::nativeRewarded, &AdsBase::dicPLNtGift,
               twoLists(loadForPage<&AdmobCalls::loadNativeGift>, &State::giftnativeisnew, 0x08),
               pageReports(&State::ntGiftIsClick, "show_ads_gift_nt_click")},
    .lookUp = ownOnly<&AdsBase::getPlNtGift>,
    .show = showPage<&AdmobCalls::showNativeGift>,
    .reward = Always,
    .reload = &AdsBase::onGiftClose};

} // namespace brixo::admobRows
