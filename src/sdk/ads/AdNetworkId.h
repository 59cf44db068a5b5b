#pragma once

namespace brixo {

/// The ids in step lists. A network's id is also its adapter's `adsType`.
namespace adId {

constexpr int admob = 0, meta = 1, ironSource = 3, max = 6, myTarget = 8, yandex = 9, admobLow = 10, maxLow = 11,
              topOn = 12, maxMy = 60;

// Further formats of those networks.
constexpr int admobNative = 20, admobOpen = 21, admobRwInter = 24, admobRwRw = 25, admobPage = 26,
              ironSourceRewarded = 30, maxMyOpen = 61, maxRewarded = 62, metaNative = 70, metaNative2 = 71;

constexpr int networkOf(int id) {
  switch (id) {
    case admobNative:
    case admobOpen:
    case admobRwInter:
    case admobRwRw:
    case admobPage: return admob;
    case ironSourceRewarded: return ironSource;
    case maxMyOpen: return maxMy;
    case maxRewarded: return max;
    case metaNative:
    case metaNative2: return meta;
    default: return id;
  }
}

/// In an interstitial list these are native ads that cover the screen.
constexpr bool isNativeFull(int id) {
  return id == admobNative || id == maxMy || id == metaNative || id == metaNative2;
}

} // namespace adId

} // namespace brixo
