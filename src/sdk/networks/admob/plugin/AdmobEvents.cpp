/*
 * Lists the callbacks of each AdMob format in one constant table, and builds from it the event
 * tables of the two bridges. A row joins a format code and a kind of callback to the names used
 * for that pair. The names follow no single pattern, so a new row needs each of them spelt out: a
 * load failure is "onOpenAdLoadFail" in one column and "OnOpenAdFailedEvent" in the next. Some
 * rows give no last name, which leaves that field at its default. One bridge receives the whole
 * table, the other a slice holding a single format.
 */
#include "sdk/networks/admob/plugin/AdmobCode.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyBridge.h"
#include "sdk/networks/admob/plugin/AdsAdmobMyLowBridge.h"

namespace brixo {
namespace {

using namespace admobCode;
using enum PluginCallback;

/// A format's rows stand together.
constexpr RelayRow relayRows[] = {
    {appOpen, Loaded, "onOpenLoaded", "onOpenAdLoaded", "OnOpenAdLoadedEvent"},
    {appOpen, LoadFail, "onOpenLoadFail", "onOpenAdLoadFail", "OnOpenAdFailedEvent"},
    {appOpen, FailedToShow, "onOpenFailedToShow", "onOpenAdFailedToShow", "onOpenAdFailedToShow"},
    {appOpen, Showed, "onOpenShowed", "onOpenAdShowed", "OnOpenAdDisplayedEvent"},
    {appOpen, Dismissed, "onOpenDismissed", "onOpenAdDismissed", "OnOpenAdDismissedEvent"},
    {appOpen, Impresstion, "onOpenImpresstion", "onOpenAdImpresstion", "onOpenAdImpresstionEvent"},
    {appOpen, Click, "onOpenClick", "onOpenAdClick", "OnOpenAdClickEvent"},
    {appOpen, Paid, "onOpenPaid", "onOpenAdPaid", "OnOpenAdAdPaidEvent"},

    {banner, Loaded, "onBannerLoaded", "onBNLoaded", "OnBannerAdLoadedEvent"},
    {banner, LoadFail, "onBannerLoadFail", "onBNLoadFail", "OnBannerAdLoadFailedEvent"},
    {banner, Showed, "onBannerOpen", "onBNOpen"},
    {banner, Dismissed, "onBannerClose", "onBNClose"},
    {banner, Impresstion, "onBannerImpression", "onBNImpression", "OnBannerImpression"},
    {banner, Click, "onBannerClick", "onBNClick", "OnBannerClickEvent"},
    {banner, Paid, "onBannerPaid", "onBNPaid", "OnBannerAdPaidEvent"},

    {collapsible, Loaded, "onBannerClLoaded", "onBNClLoaded", "OnBannerClAdLoadedEvent"},
    {collapsible, LoadFail, "onBannerClLoadFail", "onBNClLoadFail", "OnBannerClAdLoadFailedEvent"},
    {collapsible, Showed, "onBannerClOpen", "onBNClOpen", "OnBannerClOpen"},
    {collapsible, Dismissed, "onBannerClClose", "onBNClClose", "OnBannerClClose"},
    {collapsible, Impresstion, "onBannerClImpression", "onBNClImpression", "OnBannerClImpression"},
    {collapsible, Click, "onBannerClClick", "onBNClClick", "OnBannerClClickEvent"},
    {collapsible, Paid, "onBannerClPaid", "onBNClPaid", "OnBannerClAdPaidEvent"},

    {rectangle, Loaded, "onBannerRectLoaded", "onBNRectLoaded", "OnBannerRectAdLoadedEvent"},
    {rectangle, LoadFail, "onBannerRectLoadFail", "onBNRectLoadFail", "OnBannerRectAdLoadFailedEvent"},
    {rectangle, Showed, "onBannerRectOpen", "onBNRectOpen"},
    {rectangle, Dismissed, "onBannerRectClose", "onBNRectClose"},
    {rectangle, Impresstion, "onBannerRectImpression", "onBNRectImpression", "OnBannerRectImpression"},
    {rectangle, Click, "onBannerRectClick", "onBNRectClick", "OnBannerRectClickEvent"},
    {rectangle, Paid, "onBannerRectPaid", "onBNRectPaid", "OnBannerRectAdPaidEvent"},

    {nativeBanner, Loaded, "onBNNTLoaded", "onBNNativeLoaded", "OnBnNtAdLoadedEvent"},
    {nativeBanner, LoadFail, "onBNNTLoadFail", "onBNNativeLoadFail", "OnBnNtAdLoadFailedEvent"},
    {nativeBanner, Showed, "onBNNTOpen", "onBNNativeOpen"},
    {nativeBanner, Dismissed, "onBNNTClose", "onBNNativeClose"},
    {nativeBanner, Impresstion, "onBNNTImpression", "onBNNativeImpression", "OnBnNtImpression"},
    {nativeBanner, Click, "onBNNTClick", "onBNNativeClick", "OnBnNtClickEvent"},
    {nativeBanner, Paid, "onBNNTPaid", "onBNNativePaid", "OnBnNtAdPaidEvent"},

    {nativeCollapsible, Loaded, "onNtClLoaded", "onNativeClLoaded", "OnNativeClLoadedEvent"},
    {nativeCollapsible, LoadFail, "onNtClLoadFail", "onNativeClLoadFail", "OnNativeClFailedEvent"},
    {nativeCollapsible, FailedToShow, "onNtClFailedToShow", "onNativeClFailedToShow", "OnNativeClFailedToShow"},
    {nativeCollapsible, Showed, "onNtClShowed", "onNativeClShowed", "OnNativeClDisplayedEvent"},
    {nativeCollapsible, Dismissed, "onNtClDismissed", "onNativeClDismissed", "OnNativeClDismissedEvent"},
    {nativeCollapsible, Impresstion, "onNtClImpresstion", "onNativeClImpresstion", "OnNativeClImpresstionEvent"},
    {nativeCollapsible, Click, "onNtClClick", "onNativeClClick", "OnNativeClClickEvent"},
    {nativeCollapsible, Paid, "onNtClPaid", "onNativeClPaid", "OnNativeClAdPaidEvent"},

    {nativeRectangle, Loaded, "onRectNTLoaded", "onRectNativeLoaded", "OnRectNtAdLoadedEvent"},
    {nativeRectangle, LoadFail, "onRectNTLoadFail", "onRectNativeLoadFail", "OnRectNtAdLoadFailedEvent"},
    {nativeRectangle, Impresstion, "onRectNTImpression", "onRectNativeImpression", "OnRectNtImpression"},
    {nativeRectangle, Click, "onRectNTClick", "onRectNativeClick", "OnRectNtClickEvent"},
    {nativeRectangle, Paid, "onRectNTPaid", "onRectNativePaid", "OnRectNtAdPaidEvent"},

    {nativeFull, Loaded, "onNtFullLoaded", "onNativeFullLoaded", "OnNativeFullLoadedEvent"},
    {nativeFull, LoadFail, "onNtFullLoadFail", "onNativeFullLoadFail", "OnNativeFullFailedEvent"},
    {nativeFull, FailedToShow, "onNtFullFailedToShow", "onNativeFullFailedToShow", "onNativeFullFailedToShow"},
    {nativeFull, Showed, "onNtFullShowed", "onNativeFullShowed", "OnNativeFullDisplayedEvent"},
    {nativeFull, Dismissed, "onNtFullDismissed", "onNativeFullDismissed", "OnNativeFullDismissedEvent"},
    {nativeFull, Impresstion, "onNtFullImpresstion", "onNativeFullImpresstion", "OnNativeFullImpresstionEvent"},
    {nativeFull, Click, "onNtFullClick", "onNativeFullClick", "OnNativeFullClickEvent"},
    {nativeFull, Paid, "onNtFullPaid", "onNativeFullPaid", "OnNativeFullAdPaidEvent"},
    {nativeFull, FinishShow, "", "onNativeFullFinishShow", "OnNativeFullFinishShowEvent"},

    {nativeIcon, Loaded, "onNtIcFullLoaded", "onNativeIcFullLoaded", "OnNativeIcFullLoadedEvent"},
    {nativeIcon, LoadFail, "onNtIcFullLoadFail", "onNativeIcFullLoadFail", "OnNativeIcFullFailedEvent"},
    {nativeIcon, FailedToShow, "onNtIcFullFailedToShow", "onNativeIcFullFailedToShow", "onNativeIcFullFailedToShow"},
    {nativeIcon, Showed, "onNtIcFullShowed", "onNativeIcFullShowed", "OnNativeIcFullDisplayedEvent"},
    {nativeIcon, Dismissed, "onNtIcFullDismissed", "onNativeIcFullDismissed", "OnNativeIcFullDismissedEvent"},
    {nativeIcon, Impresstion, "onNtIcFullImpresstion", "onNativeIcFullImpresstion", "OnNativeIcFullImpresstionEvent"},
    {nativeIcon, Click, "onNtIcFullClick", "onNativeIcFullClick", "OnNativeIcFullClickEvent"},
    {nativeIcon, Paid, "onNtIcFullPaid", "onNativeIcFullPaid", "OnNativeIcFullAdPaidEvent"},
    {nativeIcon, FinishShow, "", "onNativeIcFullFinishShow", "OnNativeIcFullFinishShowEvent"},

    {nativePage, Loaded, "onNtPgFullLoaded", "onNativePgFullLoaded", "OnNativePgFullLoadedEvent"},
    {nativePage, LoadFail, "onNtPgFullLoadFail", "onNativePgFullLoadFail", "OnNativePgFullFailedEvent"},
    {nativePage, FailedToShow, "onNtPgFullFailedToShow", "onNativePgFullFailedToShow", "OnNativePgFullFailedToShow"},
    {nativePage, Showed, "onNtPgFullShowed", "onNativePgFullShowed", "OnNativePgFullDisplayedEvent"},
    {nativePage, Dismissed, "onNtPgFullDismissed", "onNativePgFullDismissed", "OnNativePgFullDismissedEvent"},
    {nativePage, Impresstion, "onNtPgFullImpresstion", "onNativePgFullImpresstion", "OnNativePgFullImpresstionEvent"},
    {nativePage, Click, "onNtPgFullClick", "onNativePgFullClick", "OnNativePgFullClickEvent"},
    {nativePage, Paid, "onNtPgFullPaid", "onNativePgFullPaid", "OnNativePgFullAdPaidEvent"},
    {nativePage, FinishShow, "", "onNativePgFullFinishShow", "OnNativePgFullFinishShowEvent"},

    {interstitial, Loaded, "onFullLoaded", "onInterstitialLoaded", "OnInterstitialLoadedEvent"},
    {interstitial, LoadFail, "onFullLoadFail", "onInterstitialLoadFail", "OnInterstitialFailedEvent"},
    {interstitial, FailedToShow, "onFullFailedToShow", "onInterstitialFailedToShow", "onInterstitialFailedToShow"},
    {interstitial, Showed, "onFullShowed", "onInterstitialShowed", "OnInterstitialDisplayedEvent"},
    {interstitial, Dismissed, "onFullDismissed", "onInterstitialDismissed", "OnInterstitialDismissedEvent"},
    {interstitial, Impresstion, "onFullImpresstion", "onInterstitialImpresstion", "OnInterstitialImpresstionEvent"},
    {interstitial, Click, "onFullClick", "onInterstitialClick", "OnInterstitialClickEvent"},
    {interstitial, Paid, "onFullPaid", "onInterstitialPaid", "OnInterstitialAdPaidEvent"},
    {interstitial, FinishShow, "", "onInterstitialFinishShow", "OnInterstitialFinishShowEvent"},

    {rewardedAsInterstitial, Loaded, "onFullRwInterLoaded", "onInterRwInterLoaded", "OnInterRwInterLoadedEvent"},
    {rewardedAsInterstitial, LoadFail, "onFullRwInterLoadFail", "onInterRwInterLoadFail",
     "OnInterRwInterLoadFailEvent"},
    {rewardedAsInterstitial, FailedToShow, "onFullRwInterFailedToShow", "onInterRwInterFailedToShow",
     "OnInterRwInterFailedToShowEvent"},
    {rewardedAsInterstitial, Showed, "onFullRwInterShowed", "onInterRwInterShowed", "OnInterRwInterShowedEvent"},
    {rewardedAsInterstitial, Dismissed, "onFullRwInterDismissed", "onInterRwInterDismissed",
     "OnInterRwInterDismissedEvent"},
    {rewardedAsInterstitial, Impresstion, "onFullRwInterImpresstion", "onInterRwInterImpresstion",
     "OnInterRwInterImpresstionEvent"},
    {rewardedAsInterstitial, Click, "onFullRwInterClick", "onInterRwInterClick", "OnInterRwInterClickEvent"},
    {rewardedAsInterstitial, Reward, "onFullRwInterReward", "onInterRwInterReward", "OnInterRwInterRewardEvent"},
    {rewardedAsInterstitial, Paid, "onFullRwInterPaid", "onInterRwInterPaid", "OnInterRwInterPaidEvent"},
    {rewardedAsInterstitial, FinishShow, "", "onInterRwInterFinishShow", "OnInterRwInterFinishShowEvent"},

    {rewardedAsRewarded, Loaded, "onFullRwRwLoaded", "onInterRwRwLoaded", "OnInterRwRwLoadedEvent"},
    {rewardedAsRewarded, LoadFail, "onFullRwRwLoadFail", "onInterRwRwLoadFail", "OnInterRwRwLoadFailEvent"},
    {rewardedAsRewarded, FailedToShow, "onFullRwRwFailedToShow", "onInterRwRwFailedToShow",
     "OnInterRwRwFailedToShowEvent"},
    {rewardedAsRewarded, Showed, "onFullRwRwShowed", "onInterRwRwShowed", "OnInterRwRwShowedEvent"},
    {rewardedAsRewarded, Dismissed, "onFullRwRwDismissed", "onInterRwRwDismissed", "OnInterRwRwDismissedEvent"},
    {rewardedAsRewarded, Impresstion, "onFullRwRwImpresstion", "onInterRwRwImpresstion", "OnInterRwRwImpresstionEvent"},
    {rewardedAsRewarded, Click, "onFullRwRwClick", "onInterRwRwClick", "OnInterRwRwClickEvent"},
    {rewardedAsRewarded, Reward, "onFullRwRwReward", "onInterRwRwReward", "OnInterRwRwRewardEvent"},
    {rewardedAsRewarded, Paid, "onFullRwRwPaid", "onInterRwRwPaid", "OnInterRwRwPaidEvent"},
    {rewardedAsRewarded, FinishShow, "", "onInterRwRwFinishShow", "OnInterRwRwFinishShowEvent"},

    {rewarded, Loaded, "onGiftLoaded", "onRewardLoaded", "OnRewardedAdLoadedEvent"},
    {rewarded, LoadFail, "onGiftLoadFail", "onRewardLoadFail", "OnRewardedAdFailedEvent"},
    {rewarded, FailedToShow, "onGiftFailedToShow", "onRewardFailedToShow", "OnRewardedAdFailedToDisplayEvent"},
    {rewarded, Showed, "onGiftShowed", "onRewardShowed", "OnRewardedAdDisplayedEvent"},
    {rewarded, Dismissed, "onGiftDismissed", "onRewardDismissed", "OnRewardedAdDismissedEvent"},
    {rewarded, Impresstion, "onGiftImpresstion", "onRewardImpresstion", "OnRewardedImpresstionEvent"},
    {rewarded, Click, "onGiftClick", "onRewardClick", "OnRewardedAdClickEvent"},
    {rewarded, Reward, "onGiftReward", "onRewardReward", "OnRewardedAdReceivedRewardEvent"},
    {rewarded, Paid, "onGiftPaid", "onRewardPaid", "OnRewardedAdPaidEvent"},
    {rewarded, FinishShow, "", "onRewardFinishShow", "OnRewardedAdFinishShowEvent"},

    {nativeRewarded, Loaded, "onNtGiftLoaded", "onNativeGiftLoaded", "OnNativeGiftLoadedEvent"},
    {nativeRewarded, LoadFail, "onNtGiftLoadFail", "onNativeGiftLoadFail", "OnNativeGiftFailedEvent"},
    {nativeRewarded, FailedToShow, "onNtGiftFailedToShow", "onNativeGiftFailedToShow", "onNativeGiftFailedToShow"},
    {nativeRewarded, Showed, "onNtGiftShowed", "onNativeGiftShowed", "OnNativeGiftDisplayedEvent"},
    {nativeRewarded, Dismissed, "onNtGiftDismissed", "onNativeGiftDismissed", "OnNativeGiftDismissedEvent"},
    {nativeRewarded, Impresstion, "onNtGiftImpresstion", "onNativeGiftImpresstion", "OnNativeGiftImpresstionEvent"},
    {nativeRewarded, Click, "onNtGiftClick", "onNativeGiftClick", "OnNativeGiftClickEvent"},
    {nativeRewarded, Paid, "onNtGiftPaid", "onNativeGiftPaid", "OnNativeGiftAdPaidEvent"},
    {nativeRewarded, FinishShow, "", "onNativeGiftFinishShow", "OnNativeGiftFinishShowEvent"},
};

// Answers a view of one format's rows without copying them. The view points into `relayRows`,
// which has static storage, so it stays valid for the whole run. It is described by a start and a
// length alone, which is why a format's rows must stand together. If one interstitial row were
// moved below the rewarded ones, the length would still be nine, but the view would take in the
// first row of the next format and miss the moved one. The order of rows inside a group does not
// matter here.
std::span<const RelayRow> rowsOf(int typeAds) {
  // The search compares the `typeAds` of each row and stops at the first match. For `interstitial`
  // that is the row of "onFullLoaded", after all the rows of `nativePage`. For a code with no rows
  // the result is the end of the table, which must not be dereferenced; paired with a count of 0
  // below, it gives a valid empty span.
  const RelayRow* first = std::ranges::find(relayRows, typeAds, &RelayRow::typeAds);
  // The count runs over the whole table, not just from `first`, so it gives the group's length
  // only while the group is unbroken: 9 for `interstitial`, from `Loaded` to `FinishShow`. `count`
  // answers a signed number and the span takes an unsigned size, so the cast is needed, as braces
  // do not allow that narrowing.
  return {first, static_cast<size_t>(std::ranges::count(relayRows, typeAds, &RelayRow::typeAds))};
}

} // namespace

// Takes every row, so a format or callback added to the table above reaches this bridge with no
// change here. The array is `constexpr`, hence ready before either table is constructed, and the
// order of these two definitions does not matter.
RelayTable<> AdsAdmobMyBridge::events{relayRows};
// This bridge is given the interstitial rows alone, so its table has no entry for a banner, a
// rewarded ad or any other format, and none for `Reward`, which `interstitial` does not list. A
// callback added to the interstitial group appears in both bridges. `rowsOf` answers for one code
// at a time, so giving this bridge a second format takes more than another argument: a single span
// can cover two formats only where their groups are neighbours in the table.
RelayTable<> AdsAdmobMyLowBridge::events{rowsOf(interstitial)};

} // namespace brixo
