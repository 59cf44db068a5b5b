/*
 * Ties the plugin's callbacks to the events that listeners hear. The open-ad rows are joined with
 * the shared native full-screen rows, and the bridge's one static table is built from the result.
 */
#include "sdk/networks/absent/AdsMaxMyBridge.h"

#include "engine/content/Register.h"
#include "sdk/networks/relay/IdleNativeFullRows.h"

namespace brixo {
namespace {

using enum PluginCallback;

constexpr int openAd = 7;

// The click row alone asks for AtOnce; the others leave the delivery at the row's default.
constexpr std::array<RelayRow, 8> openAdRows{{
    {openAd, Loaded, "onOpenLoaded", "onOpenAdLoaded"},
    {openAd, LoadFail, "onOpenLoadFail", "onOpenAdLoadFail"},
    {openAd, FailedToShow, "onOpenFailedToShow", "onOpenAdFailedToShow"},
    {openAd, Showed, "onOpenShowed", "onOpenAdShowed"},
    {openAd, Click, "onOpenClick", "onOpenAdClick", "", Delivery::AtOnce},
    {openAd, Impresstion, "onOpenImpresstion", "onOpenAdImpresstion"},
    {openAd, Dismissed, "onOpenDismissed", "onOpenAdDismissed"},
    {openAd, Paid, "onOpenPaid", "onOpenAdPaid"},
}};

constexpr auto relayRows = joinRows(openAdRows, idleNativeFullRows);

} // namespace

REGISTER_COMPONENT(AdsMaxMyBridge);

RelayTable<MaxMyReport> AdsMaxMyBridge::events{relayRows};

} // namespace brixo
