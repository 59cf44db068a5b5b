#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdReports.h"
#include "sdk/ads/AdRequests.h"
#include "sdk/ads/adapter/AdsBase.h"
#include "sdk/ads/banner/BannerState.h"
#include "sdk/ads/config/AdCfPlacement.h"
#include "sdk/ads/config/ObjectAdsCf.h"
#include "sdk/core/SharedInstance.h"

namespace brixo {

struct Mediation;

namespace corvel::sdk {

/// The front of the ad mediation: it decides when an ad may show, and which network serves it. A placement gets its
/// format's prefix when it lacks it. The adapters report through the hooks of AdReports.
class AdsHelper : public Component, public SharedInstance<AdsHelper>, public BannerState, public AdReports {
public:
  static constexpr auto fields() {
    return Fields{FIELD(OpenAdIdAndroid),
                  FIELD(LowPoint4LogVipAds),
                  FIELD(StepPoint4LogVipAds),
                  FIELD(adsAdmob),
                  FIELD(adsAdmobMy),
                  FIELD(adsAdmobLower),
                  FIELD(adsAdmobMyLower),
                  FIELD(adsFb),
                  FIELD(adsIron),
                  FIELD(adsApplovinMax),
                  FIELD(adsApplovinMaxMy),
                  FIELD(adsApplovinMaxLow),
                  FIELD(adsMyTarget),
                  FIELD(adsMyYandex),
                  FIELD(adsToponMe),
                  FIELD(ImgBgBanner),
                  FIELD(bgFullGift),
                  FIELD(obWaitAd),
                  FIELD(isFullLoadStart),
                  FIELD(isGiftLoadStart),
                  FIELD(isFullLoadWhenClose),
                  FIELD(isGiftLoadWhenClose)};
  }

  AdsHelper();
  ~AdsHelper() override;

  // Interstitials.
  /// Answers whether one started. Most requests are refused, and an analytics event says why.
  bool showFull(std::string placement, int level, FullOptions options = {});
  /// Whether `showFull` would show one now.
  bool checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover,
                         bool isIncreaseDeltaCall);
  void loadFull4ThisTurn(std::string placement, int level, FullLoadOptions options = {});
  /// With `isAll` the fallback sources count too.
  bool isFull4Show(std::string placement, bool isOpenAds, bool isAll);
  /// Starts the interval between interstitials now.
  void setTimeShowFull();
  /// 0 when no app-open ad may show. Otherwise 1, or for the first-open ad its configured mode.
  int isShowOpenAds(bool isShowFirst) const;

  // Rewarded ads.
  /// Answers a GiftResult. Grant the reward when `cb` hears AD_REWARD_OK, which comes inside the call when a purchase
  /// has removed rewarded ads. A refused request hears nothing.
  int showGift(std::string placement, int lv, AdCallBack cb, GiftOptions options = {});
  void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb = {});
  bool isGift4Show(std::string placement, bool isAll);

  // Banners.
  /// Asks for the banner and keeps asking until it may show.
  void showBanner(std::string placement = "", const BannerOptions& options = {});
  bool showBannerCollapse(std::string placement, const BannerOptions& options);
  void showBannerRect(std::string placement, const RectBannerOptions& options);
  /// Without `isOnlyBn` the native collapsible banner goes too.
  void hideBanner(int type = 0, bool isOnlyBn = false);
  void destroyBanner();
  void hideOtherBanner(int typeAdsShow);
  void hideBannerCollapse(bool isDestroy);
  void hideBannerRect();
  void hideNtCl();
  void prebannerwhenCloseNtCl();
  void loadNativeCl4NextShow(std::string placement);
  /// Points in pixels.
  static float getBannerSize(int bannersize);

  // Native ads.
  void showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd, AdCallBack cb,
                  int dfShow);
  void loadNative(std::string placement, bool stillShowWhenRmAd);
  void loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd);
  void freeNative(AdsNativeObject*) {}
  void loadRectNt(std::string placement);
  void showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy);
  void hideRectNt();

  // Ad removal. The static ones also work without a controller.
  /// With 1: whether the removal covers rewarded ads too.
  static bool isRemoveAds(int flagCheckGift);
  /// With hours above 0 the removal is a timed one, whatever the flag.
  static void setRemoveAds(int flag, int timeRemoveHours = 0, int timeBuy = 0);
  static void resetAdsSub();
  static int64_t timePurchaseRemoveAdWithTime();
  /// Whether the configuration has switched off banners (0), interstitials (1), rewarded ads (2) or rectangle natives.
  bool isDisableAds(int flag) const;

  // The configuration.
  /// Stores and applies `currConfig` after it has changed.
  void configWithRegion(bool iSFromFir);
  /// The install's campaign is known: with `isCheck`, the entries of `dicRegionWait4Campain` that match it apply.
  void checkCampain(bool isCheck);
  void checkChangeSpecialCon();
  void reinit();
  void parserConfigAdsPlacement(std::string_view data);
  /// A missing rule is made with `dfValue` as its flag, unless that is below 0; then the answer is null.
  AdCfPlacement* getCfAdsPlacement(const std::string& pl, int dfValue);

  // For the adapters and the plugin's receiver.
  void initAds();
  void onAdsInitSuc();
  void onBannerLoadOk(int adsType);
  void onBannerLoadFail(int adsType);
  void onGetBanner(int adType, const Rect& area);
  void onBnClCb(const std::string& placement, AD_State sate) { CB4BnCl.raise(placement, sate); }
  void onCloseFullGift(bool /*isFull*/) {}
  void setEcpmNtFull4Fb(int64_t microValue);
  void clearCurrAds(const std::string& placement);
  /// The full-screen ads that count as being on the screen.
  int count4AdShowing() const;

  // Hooks for an editor, which has no networks. This product leaves them empty.
  void loadFullEditor() {}
  void showFullEditor() {}
  void loadGiftEditor() {}
  void showGiftEditor() {}
  void showRectEditor(const RectBannerOptions&) {}
  void hideRectEditor() {}
  void checkUseAds() {}
  void checkResumeAudio() {}

  /// The collaborators behind this front.
  Mediation& mediation() const { return *mediation_; }

  /// A network's id, and where its banner lies on the screen.
  static inline Event<int, const Rect&> CBGetHighBanner;
  /// An interstitial (1) or a rewarded ad (2) has started.
  static inline Event<int> CBShowFullGift;
  static inline Event<const std::string&, AD_State> CB4BnCl;

  // Set in the scene.
  std::string OpenAdIdAndroid;
  int LowPoint4LogVipAds = 15, StepPoint4LogVipAds = 5;
  Ref<AdsBase> adsAdmob, adsAdmobMy, adsAdmobLower, adsAdmobMyLower, adsFb, adsIron, adsApplovinMax, adsApplovinMaxMy,
      adsApplovinMaxLow, adsMyTarget, adsMyYandex, adsToponMe;
  Ref<Node> ImgBgBanner, bgFullGift, obWaitAd;
  bool isFullLoadStart = false, isGiftLoadStart = false, isFullLoadWhenClose = false, isGiftLoadWhenClose = false;

  // Set by the remote configuration. "cf_logic_skip" lives in AdSkip.
  const std::shared_ptr<ObjectAdsCf> currConfig = std::make_shared<ObjectAdsCf>();
  /// Configurations by the campaigns that they are for, until the install's campaign is known.
  OrderedMap<std::string, std::shared_ptr<ObjectAdsCf>> dicRegionWait4Campain;
  /// The first-open mode.
  int isNewlogFirtOpen = 24;
  int statusLogicIron = 0;
  /// The removal window in server time counts only while this is 1.
  int cfStatusRemoveAdsInterval = 1;
  int islogttttttt = 0;
  int level4ApplovinFull = 0, level4ApplovinGift = 0;

  /// An interstitial has started in this run.
  bool isShowFulled = false;
  /// A network has served a test ad.
  bool isQcThu = false;
  /// 1 when AdMob's native interstitial uses newly configured units.
  int isNtfullNewId = 0;
  /// The latest eCPM of a native interstitial in micros, and the country's estimate.
  int FbntFullECPMCurr = 0;
  float FbntFullECPMdefault = 0.8f;

private:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onPause(bool paused) override;

  std::unique_ptr<Mediation> mediation_;
};

} // namespace corvel::sdk
} // namespace brixo
