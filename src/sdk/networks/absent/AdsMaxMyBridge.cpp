#include "sdk/networks/absent/AdsMaxMyBridge.h"

#include "engine/content/Register.h"

namespace brixo {
namespace {

using enum PluginCallback;

constexpr int openAd = 7, nativeFull = 3;

constexpr RelayRow relayRows[] = {
    {openAd, Loaded, "onOpenLoaded", "onOpenAdLoaded"},
    {openAd, LoadFail, "onOpenLoadFail", "onOpenAdLoadFail"},
    {openAd, FailedToShow, "onOpenFailedToShow", "onOpenAdFailedToShow"},
    {openAd, Showed, "onOpenShowed", "onOpenAdShowed"},
    {openAd, Click, "onOpenClick", "onOpenAdClick", "", Delivery::AtOnce},
    {openAd, Impresstion, "onOpenImpresstion", "onOpenAdImpresstion"},
    {openAd, Dismissed, "onOpenDismissed", "onOpenAdDismissed"},
    {openAd, Paid, "onOpenPaid", "onOpenAdPaid"},

    {nativeFull, Loaded, "onNtFullLoaded", "onNativeFullLoaded"},
    {nativeFull, LoadFail, "onNtFullLoadFail", "onNativeFullLoadFail"},
    {nativeFull, FailedToShow, "onNtFullFailedToShow", "onNativeFullFailedToShow"},
    {nativeFull, Showed, "onNtFullShowed", "onNativeFullShowed"},
    {nativeFull, Click, "onNtFullClick", "onNativeFullClick", "", Delivery::AtOnce},
    {nativeFull, Impresstion, "onNtFullImpresstion", "onNativeFullImpresstion"},
    {nativeFull, Dismissed, "onNtFullDismissed", "onNativeFullDismissed"},
    {nativeFull, Paid, "onNtFullPaid", "onNativeFullPaid"},
    {nativeFull, FinishShow, "", "onNativeFullFinishShow"},
};

} // namespace

REGISTER_COMPONENT(AdsMaxMyBridge);

RelayTable<MaxMyReport> AdsMaxMyBridge::events{relayRows};

} // namespace brixo
