/*
 * Defines which events the bridge raises for the plugin's reports. A report is looked up by ad
 * type and callback in one table, which joins the shared idle native full rows with the native
 * icon rows below.
 */
#include "sdk/networks/facebook/AdsFbMyBridge.h"

#include "engine/content/Register.h"
#include "sdk/networks/relay/IdleNativeFullRows.h"

namespace brixo {
namespace {

using enum PluginCallback;

constexpr int nativeIcon = 30;

// The size is written out: a tenth row without changing it won't compile. Click alone asks for
// delivery at once.
constexpr std::array<RelayRow, 9> nativeIconRows{{
    {nativeIcon, Loaded, "onNtIcFullLoaded", "onNativeIcFullLoaded"},
    {nativeIcon, LoadFail, "onNtIcFullLoadFail", "onNativeIcFullLoadFail"},
    {nativeIcon, FailedToShow, "onNtIcFullFailedToShow", "onNativeIcFullFailedToShow"},
    {nativeIcon, Showed, "onNtIcFullShowed", "onNativeIcFullShowed"},
    {nativeIcon, Click, "onNtIcFullClick", "onNativeIcFullClick", "", Delivery::AtOnce},
    {nativeIcon, Impresstion, "onNtIcFullImpresstion", "onNativeIcFullImpresstion"},
    {nativeIcon, Dismissed, "onNtIcFullDismissed", "onNativeIcFullDismissed"},
    {nativeIcon, FinishShow, "", "onNativeIcFullFinishShow"},
    {nativeIcon, Paid, "onNtIcFullPaid", "onNativeIcFullPaid"},
}};

constexpr auto relayRows = joinRows(idleNativeFullRows, nativeIconRows);

} // namespace

REGISTER_COMPONENT(AdsFbMyBridge);

// relayRows is a compile-time constant, so it is ready whatever order statics are initialised in.
RelayTable<> AdsFbMyBridge::events{relayRows};

} // namespace brixo
