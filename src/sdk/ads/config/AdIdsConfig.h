/*
 * Names the settings that hold the first ad unit texts, and gives a shape for one network's ids.
 * The table of stored fields in ObjectAdsCf points at many of these settings and uses each as the
 * fallback of a preference key, so a stored value takes precedence. The text itself is fetched
 * with read() when a record loads.
 */
#pragma once

#include <string_view>

#include "platform/TextSetting.h"

namespace brixo {

/// The ad units that are in force until the remote configuration names others.
struct AdIdsConfig {
  // The table keeps the address of such a constant, so it has to stay a static member that lives
  // as long as the program.
  static constexpr TextSetting AdmobPlOpenAd{"ads.AdmobPlOpenAd"};
  static constexpr TextSetting AdmobPlBanner{"ads.AdmobPlBanner"};
  static constexpr TextSetting AdmobPlCl{"ads.AdmobPlCl"};
  static constexpr TextSetting AdmobPlRect{"ads.AdmobPlRect"};
  static constexpr TextSetting AdmobPlBnNt{"ads.AdmobPlBnNt"};
  static constexpr TextSetting AdmobPlBnNativeCl{"ads.AdmobPlBnNativeCl"};
  static constexpr TextSetting AdmobPlNative{"ads.AdmobPlNative"};
  static constexpr TextSetting AdmobPlRectNt{"ads.AdmobPlRectNt"};
  static constexpr TextSetting AdmobPlNtFull{"ads.AdmobPlNtFull"};
  static constexpr TextSetting AdmobPlNtIcFull{"ads.AdmobPlNtIcFull"};
  static constexpr TextSetting AdmobPlNtPgFull{"ads.AdmobPlNtPgFull"};
  static constexpr TextSetting AdmobPlFullAll{"ads.AdmobPlFullAll"};
  static constexpr TextSetting AdmobPlFullImg{"ads.AdmobPlFullImg"};
  static constexpr TextSetting AdmobPlFullRwInter{"ads.AdmobPlFullRwInter"};
  static constexpr TextSetting AdmobPlFullRwRw{"ads.AdmobPlFullRwRw"};
  static constexpr TextSetting AdmobPlGift{"ads.AdmobPlGift"};
  static constexpr TextSetting AdmobPlNtGift{"ads.AdmobPlNtGift"};
  static constexpr TextSetting AdmobImmirsive{"ads.AdmobImmirsive"};

  // Fallbacks of the mytarget and yandex StepFloorECPM texts, each in the order banner,
  // interstitial, rewarded.
  static constexpr TextSetting TargetBnFloor{"ads.TargetBnFloor"};
  static constexpr TextSetting TargetFullFloor{"ads.TargetFullFloor"};
  static constexpr TextSetting TargetGiftFloor{"ads.TargetGiftFloor"};
  static constexpr TextSetting YandexBnFloor{"ads.YandexBnFloor"};
  static constexpr TextSetting YandexFullFloor{"ads.YandexFullFloor"};
  static constexpr TextSetting YandexGiftFloor{"ads.YandexGiftFloor"};

  // Networks that this product does not ship.
  static constexpr TextSetting AdvertyApiKey{"ads.AdvertyApiKey"};
  static constexpr TextSetting OdeeoAppkey{"ads.OdeeoAppkey"};
  static constexpr TextSetting OdeeoPlacementId{"ads.OdeeoPlacementId"};
};

/// The ids of one network on both platforms.
struct AdsId {
  // The views do not own their text, so what they point at must outlive the struct. Positional
  // initialisation depends on this order.
  std::string_view andAppId, andBannerId, andFullId, andRewardId, iosAppId, iosBannerId, iosFullId, iosRewardId;
};

} // namespace brixo
