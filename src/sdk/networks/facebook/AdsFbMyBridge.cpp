#include "sdk/networks/facebook/AdsFbMyBridge.h"

#include "engine/content/Register.h"

namespace brixo {
namespace {

using enum PluginCallback;

constexpr int nativeFull = 3, nativeIcon = 30;

constexpr RelayRow relayRows[] = {
    {nativeFull, Loaded, "onNtFullLoaded", "onNativeFullLoaded"},
    {nativeFull, LoadFail, "onNtFullLoadFail", "onNativeFullLoadFail"},
    {nativeFull, FailedToShow, "onNtFullFailedToShow", "onNativeFullFailedToShow"},
    {nativeFull, Showed, "onNtFullShowed", "onNativeFullShowed"},
    {nativeFull, Click, "onNtFullClick", "onNativeFullClick", "", Delivery::AtOnce},
    {nativeFull, Impresstion, "onNtFullImpresstion", "onNativeFullImpresstion"},
    {nativeFull, Dismissed, "onNtFullDismissed", "onNativeFullDismissed"},
    {nativeFull, FinishShow, "", "onNativeFullFinishShow"},
    {nativeFull, Paid, "onNtFullPaid", "onNativeFullPaid"},

    {nativeIcon, Loaded, "onNtIcFullLoaded", "onNativeIcFullLoaded"},
    {nativeIcon, LoadFail, "onNtIcFullLoadFail", "onNativeIcFullLoadFail"},
    {nativeIcon, FailedToShow, "onNtIcFullFailedToShow", "onNativeIcFullFailedToShow"},
    {nativeIcon, Showed, "onNtIcFullShowed", "onNativeIcFullShowed"},
    {nativeIcon, Click, "onNtIcFullClick", "onNativeIcFullClick", "", Delivery::AtOnce},
    {nativeIcon, Impresstion, "onNtIcFullImpresstion", "onNativeIcFullImpresstion"},
    {nativeIcon, Dismissed, "onNtIcFullDismissed", "onNativeIcFullDismissed"},
    {nativeIcon, FinishShow, "", "onNativeIcFullFinishShow"},
    {nativeIcon, Paid, "onNtIcFullPaid", "onNativeIcFullPaid"},
};

} // namespace

REGISTER_COMPONENT(AdsFbMyBridge);

RelayTable<> AdsFbMyBridge::events{relayRows};

} // namespace brixo
