/*
 * Describes each on-screen format as a constant row of data and function pointers, so that
 * `ViewFormat` can run them all with the same code. A show goes through the row's `lookUp` and
 * `show`, while requests reach the plugin through the lambda in its load rules. Rows that name the
 * same clock share one timer in the state.
 */
#include "sdk/networks/admob/formats/ViewRows.h"

#include "engine/storage/Preferences.h"
#include "sdk/networks/admob/plugin/AdmobCode.h"

namespace brixo::admobRows {
namespace {

using enum ViewRow::Role;
using enum ViewRow::Reload;
using Host = const AdmobHost&;
using Plugin = AdmobCalls&;
using Unit = const UnitRequest&;
using Text = const std::string&;
using Terms = const ViewTerms&;
using State = AdmobState;

// The type is a template argument so that each instance is a plain function that fits the `lookUp`
// pointer, which has no room for a third parameter.
template <int type>
ViewRecord bannerOfType(const AdsBase& adapter, std::string_view pl) {
  return adapter.getPlBanner(pl, type);
}

void showBanner(Host host, Text placement, Terms at) {
  // Stored before the plugin is called, because `ViewFormat::onLoadFailed` reads it to decide
  // whether the walk may go below the high-priority units. `showBnNt` does not set it.
  host.state.isShowHighPriorityBanner = at.highP;
  host.adapter.bnWidth = at.width;
  host.state.bnDxCenter = at.dx;
  host.plugin().showBanner(placement, at.pos, at.width, at.maxH, host.bnOrien(), at.dx);
}

void showBannerCl(Host host, Text placement, Terms at) {
  host.adapter.bnClWidth = at.width;
  host.state.bnClDxCenter = at.dx;
  host.plugin().showBannerCl(placement, at.pos, at.width, at.maxH, host.bnOrien(), at.dx);
}

// A rectangle takes its size from `freeWidth` and adds a vertical offset, where the two banners
// above use `width` and the orientation.
void showBannerRect(Host host, Text placement, Terms at) {
  host.plugin().showBannerRect(placement, at.pos, at.freeWidth, at.maxH, at.dx, at.dy);
}

void showBnNt(Host host, Text placement, Terms at) {
  // Read at each show, so a changed setting takes effect the next time the banner is shown; 20
  // applies when none is stored.
  const int trefresh = prefs().getInt("cf_bnnt_refresh", 20);
  host.plugin().showBnNt(placement, at.pos, at.width, at.maxH, host.bnOrien(), at.dx, trefresh);
}

void showRectNt(Host host, Text placement, Terms at) {
  host.plugin().showRectNt(placement, at.pos, at.orien, at.freeWidth, at.freeHeight, at.dx, at.dy);
}

} // namespace

// The header's `extern` declarations give these const rows external linkage. A `ViewFormat` keeps
// a reference to its row, which static storage keeps valid.
const ViewRow banner{
    .format = {admobCode::banner,
               &AdsBase::dicPLBanner,
               {[](Plugin plugin, Unit unit) { plugin.loadBanner(unit.placement, unit.adsId); }, &State::bnnmisnew},
               {.word = "banner", .countEvents = {"show_ads_bn", "show_ads_bn_nm_0"}, .isNamedByScreen = true}},
    .lookUp = bannerOfType<0>,
    .show = showBanner,
    .hide = &AdmobCalls::hideBanner,
    .role = BannerStep,
    .clock = &State::tShowBannerNm,
    .reload = WhenOld};

// With the role left at `None`, a load is not skipped while an ad is loaded, and putting the ad up
// does not hide the other banners.
const ViewRow collapsible{
    .format = {admobCode::collapsible,
               &AdsBase::dicPLCl,
               {[](Plugin plugin, Unit unit) { plugin.loadBannerCl(unit.placement, unit.adsId); }, &State::bnclisnew},
               {.word = "banner_collapse", .countEvents = {"show_ads_bn", "show_ads_bn_cl_0"}}},
    .lookUp = bannerOfType<1>,
    .show = showBannerCl,
    .hide = &AdmobCalls::hideBannerCl,
    .clock = &State::tShowBannerCl,
    .reload = WhenOld};

// Its clock is also that of `nativeRectangle`, so a load or stop in either format acts on the same
// timer.
const ViewRow rectangle{.format = {admobCode::rectangle,
                                   &AdsBase::dicPLRect,
                                   {[](Plugin plugin, Unit unit) { plugin.loadBannerRect(unit.placement, unit.adsId); },
                                    &State::bnrectisnew},
                                   {.word = "banner_rect", .countEvents = {"show_ads_bn", "show_ads_bn_rect_0"}}},
                        .lookUp = bannerOfType<2>,
                        .show = showBannerRect,
                        .hide = &AdmobCalls::hideBannerRect,
                        .clock = &State::tShowBannerRect,
                        .reload = WhenOld};

// A load for a wanted placement still starts the clock and stamps the unit, since only `Never`
// prevents that. `ByPlugin` keeps a show from finding the ad due for reload.
const ViewRow nativeBanner{
    .format = {admobCode::nativeBanner,
               &AdsBase::dicPLBnNt,
               {[](Plugin plugin, Unit unit) { plugin.loadBnNt(unit.placement, unit.adsId); }, &State::bnntisnew},
               {.word = "native_banner", .countEvents = {"show_ads_nt", "show_ads_nt_bn"}, .isNamedByScreen = true}},
    .lookUp = [](const AdsBase& adapter, std::string_view pl) -> ViewRecord { return adapter.getPlBnNt(pl); },
    .show = showBnNt,
    .hide = &AdmobCalls::hideBnNt,
    .role = NativeBannerStep,
    .clock = &State::tShowBannerNm,
    .reload = ByPlugin,
    .isNative = true};

// Because of `Never`, a finished load leaves `isRealShow` as it is; the flag is set when a show
// finds a loaded unit. `onLoadedOnScreen` is not called for it either.
const ViewRow nativeRectangle{
    .format = {admobCode::nativeRectangle,
               &AdsBase::dicPLRectNt,
               {[](Plugin plugin, Unit unit) { plugin.loadRectNt(unit.placement, unit.adsId); }, &State::rectntisnew},
               {.word = "native_custome", .countEvents = {"show_ads_nt", "show_ads_nt_bn"}, .isNamedByScreen = true}},
    .lookUp = [](const AdsBase& adapter, std::string_view pl) -> ViewRecord { return adapter.getPlRectNt(pl); },
    .show = showRectNt,
    .hide = &AdmobCalls::hideRectNt,
    .clock = &State::tShowBannerRect,
    .reload = Never,
    .isNative = true};

// This is a bare `FormatRow`, without the lookup, show, hide and clock that a `ViewFormat` needs.
// Its request also passes the unit's index and the orientation, which the rows above leave out.
const FormatRow nativeCollapsible{
    admobCode::nativeCollapsible,
    &AdsBase::dicPLNativeCl,
    {[](Plugin plugin, Unit unit) { plugin.loadNativeCl(unit.placement, unit.adsId, unit.index, unit.orient); },
     &State::bnntclisnew, 0x10},
    {.word = "native_collapse",
     .adEvents = {"ads_ntcl_load", "ads_ntcl_load_1", "ads_ntcl_load_0", "ads_ntcl_imp"},
     .countEvents = {"show_ads_nt", "show_ads_nt_cl"},
     .isClick = &State::bnntclIsClick,
     .detectsTestAds = true}};

} // namespace brixo::admobRows
