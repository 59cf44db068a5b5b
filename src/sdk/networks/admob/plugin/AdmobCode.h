#pragma once

/// The AdMob plugin's format codes: the `typeAds` of every callback.
namespace brixo::admobCode {

constexpr int banner = 0;
constexpr int collapsible = 1;
constexpr int rectangle = 2;
constexpr int nativeFull = 3;
constexpr int interstitial = 4;
constexpr int rewarded = 5;
constexpr int nativeCollapsible = 6;
constexpr int appOpen = 7;
constexpr int nativeBanner = 10;
constexpr int rewardedAsInterstitial = 11;
constexpr int rewardedAsRewarded = 12;
constexpr int nativeRectangle = 13;
constexpr int nativeRewarded = 14;
constexpr int nativePage = 15;
constexpr int nativeIcon = 30;

} // namespace brixo::admobCode
