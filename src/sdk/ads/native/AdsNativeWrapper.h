#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/AdState.h"
#include "sdk/ads/native/ClickLayers.h"
#include "sdk/promo/NativePromotions.h"

namespace brixo {

struct AdECPMs;

enum class E_PlacementNative {
  nt_default,
  nt_choise_langage,
  nt_splash,
  nt_main,
  nt_shop,
  nt_loading,
  nt_win,
  nt_lose,
  nt_setting,
  nt_profile,
  nt_other1,
  nt_other2,
  nt_other3
};

/// A place for a native ad on a screen. While no network fills it, it advertises our other games.
class AdsNativeWrapper : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(placement),     FIELD(defaultShow),       FIELD(AdOrientation),
                  FIELD(layerObject),   FIELD(timeRefresh),       FIELD(timeRefreshWhenEnable),
                  FIELD(timeDelayShow), FIELD(stillShowWhenRmAd), FIELD(adNativeObject)};
  }

  void getAd();
  void showAds();
  void getPromo();
  /// What the controller's answer to `getAd` does.
  void onAdResult(AD_State state);
  /// Takes the units of the slot's placement at AdMob, for a load under the screen's name.
  void loadAd();
  void tryLoadNative(int /*idxId*/) { isLoading = false; }

  E_PlacementNative placement = E_PlacementNative::nt_default;
  /// The `flagShow` of the placement's rule when it has none yet.
  int defaultShow = 1;
  MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
  int layerObject = -1;
  /// Seconds between refreshes, after which a slot that comes back refreshes, and before the first request.
  int timeRefresh = 45, timeRefreshWhenEnable = 60, timeDelayShow = 0;
  bool stillShowWhenRmAd = true;
  Ref<AdsNativeObject> adNativeObject;

private:
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onUpdate() override;
  void onDisable() override { layers_.checkRemoveLayer(adNativeObject); }
  void onDestroy() override;

  std::string placementName() const;
  bool hidesViewByRule();
  bool hidesForRemoval();
  bool restartsAfter(int seconds);
  void loadAndShowPromo();
  void downicGame(const PromoGameOb& game, const Picture& content);
  void pushPromoGame(const PromoGameOb& game, const Picture& icon, const Picture& content);

  static inline ClickLayers layers_;
  bool isStart = false, isLoading = false;
  /// Shares the ownership of its placement's record.
  std::shared_ptr<AdECPMs> adEcmpLoad;
  /// The view holds a network's ad; it holds a promotion card.
  bool isLoaed = false, isShowCorvel = false;
  std::optional<PromoGameOb> corvelPromo;
  /// When the content last changed or was refreshed, in Unix milliseconds.
  int64_t tLoadAd = 0;
  float tCount4CheckRefresh = 0;
};

} // namespace brixo
