#pragma once

#include <string_view>

namespace brixo {

/// The ad units that are in force until the remote configuration names others.
struct AdIdsConfig {
  using Text = const std::string_view;

  static constexpr Text AdmobPlOpenAd = "openad_default,-1,ca-app-pub-sandbox/open";
  static constexpr Text AdmobPlBanner = "bn_default,-1,ca-app-pub-sandbox/banner";
  static constexpr Text AdmobPlCl = "cl_default,-1,ca-app-pub-sandbox/collapsible";
  static constexpr Text AdmobPlRect = "rect_default,-1,ca-app-pub-sandbox/rectangle";
  static constexpr Text AdmobPlBnNt = "bn_default,-1,ca-app-pub-sandbox/nt-banner";
  static constexpr Text AdmobPlBnNativeCl =
      "cl_default,-1,ca-app-pub-sandbox/nt-collapsible#cl_win_lose2,-1,ca-app-pub-sandbox/nt-collapsible";
  static constexpr Text AdmobPlNative = "nt_default,-1,ca-app-pub-sandbox/nt-slot";
  static constexpr Text AdmobPlRectNt = "rectnt_default,-1,ca-app-pub-sandbox/nt-rectangle";
  static constexpr Text AdmobPlNtFull = "full_default,-1,ca-app-pub-sandbox/nt-full";
  static constexpr Text AdmobPlNtIcFull = "full_default,-1,ca-app-pub-sandbox/nt-icon";
  static constexpr Text AdmobPlNtPgFull =
      "full_default,-1,ca-app-pub-sandbox/nt-page-1a|ca-app-pub-sandbox/nt-page-1b;"
      "ca-app-pub-sandbox/nt-page-2a|ca-app-pub-sandbox/nt-page-2b";
  static constexpr Text AdmobPlFullAll = "full_default,-1,ca-app-pub-sandbox/interstitial";
  static constexpr Text AdmobPlFullImg = "full_default,-1,ca-app-pub-sandbox/low-floor";
  static constexpr Text AdmobPlFullRwInter =
      "full_default,-1,ca-app-pub-sandbox/rw-inter-a;ca-app-pub-sandbox/rw-inter-b";
  static constexpr Text AdmobPlFullRwRw = "full_default,-1,ca-app-pub-sandbox/rw-rw-a;ca-app-pub-sandbox/rw-rw-b";
  static constexpr Text AdmobPlGift = "gift_default,-1,ca-app-pub-sandbox/rewarded";
  static constexpr Text AdmobPlNtGift =
      "gift_default,-1,ca-app-pub-sandbox/nt-gift-1a|ca-app-pub-sandbox/nt-gift-1b;"
      "ca-app-pub-sandbox/nt-gift-2a|ca-app-pub-sandbox/nt-gift-2b";
  static constexpr Text AdmobImmirsive = "ca-app-pub-sandbox/immersive";

  static constexpr Text TargetBnFloor = "810001;810002;810003";
  static constexpr Text TargetFullFloor = "820001;820002;820003";
  static constexpr Text TargetGiftFloor = "830001;830002;830003";
  static constexpr Text YandexBnFloor = "yandex-sandbox-banner";
  static constexpr Text YandexFullFloor = "yandex-sandbox-full";
  static constexpr Text YandexGiftFloor = "yandex-sandbox-gift";

  // Networks that this product does not ship.
  static constexpr Text AdvertyApiKey = "", OdeeoAppkey = "", OdeeoPlacementId = "";
};

/// The ids of one network on both platforms.
struct AdsId {
  std::string_view andAppId, andBannerId, andFullId, andRewardId, iosAppId, iosBannerId, iosFullId, iosRewardId;
};

} // namespace brixo
