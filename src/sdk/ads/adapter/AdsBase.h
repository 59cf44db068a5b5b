#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/ads/adapter/PlacementBook.h"

namespace brixo {

namespace corvel::sdk {
class AdsHelper;
}
using corvel::sdk::AdsHelper;
class AdsNativeObject;

/// How a full-screen ad is to be shown. Only the native formats take all of it.
struct ShowTerms {
  /// Seconds before the show.
  float timeDelay = 0;
  /// Milliseconds for which the plugin holds a native ad back.
  int timeNtDl = 0;
  bool isHideBtClose = false;
  /// It is the chained second interstitial.
  bool isShow2 = false;
  /// Seconds until a native ad can be closed.
  int timeClose = 0;
  bool isAutoCloseWhenClick = false;
};

/// The adapter of one ad network; it overrides the formats that it serves. `pl` is the caller's placement name and
/// `pos` an AD_BANNER_POS. A show answers whether it started. A load failure may be reported inside the call, but the
/// states of a full-screen show never are: post them.
class AdsBase : public Component, public PlacementBook {
public:
  using Name = const std::string&;

  static constexpr auto fields() {
    return Fields{FIELD(advhelper),
                  FIELD(toTryLoad),
                  FIELD(adsType),
                  FIELD(android_app_id),
                  FIELD(android_bn_id),
                  FIELD(android_bncl_id),
                  FIELD(android_native_id),
                  FIELD(android_native_full_id),
                  FIELD(android_full_id),
                  FIELD(android_gift_id),
                  FIELD(ios_app_id),
                  FIELD(ios_bn_id),
                  FIELD(ios_bncl_id),
                  FIELD(ios_native_id),
                  FIELD(ios_native_full_id),
                  FIELD(ios_full_id),
                  FIELD(ios_gift_id)};
  }

  virtual std::string getname() = 0;
  /// Starts the network, once in a run.
  virtual void InitAds() = 0;

  // The configuration has changed. The first is for AdMob, the others for myTarget and Yandex.
  virtual void checkFloorInitRemote() {}
  virtual void initBanner() {}
  virtual void initFull() {}
  virtual void initGift() {}

  // Banners.
  virtual void loadBanner(Name pl, AdCallBack cb) = 0;
  virtual bool showBanner(Name pl, int pos, int width, int maxH, AdCallBack cb, float dxCenter, bool highP) = 0;
  virtual void hideBanner() = 0;
  virtual void destroyBanner() = 0;

  virtual void loadCollapseBanner(Name, AdCallBack) {}
  virtual bool showCollapseBanner(Name pl, int pos, int width, int maxH, float dxCenter, AdCallBack cb);
  virtual void hideCollapseBanner() {}
  virtual void destroyCollapseBanner() {}

  virtual void loadRectBanner(Name, AdCallBack) {}
  virtual bool showRectBanner(Name pl, int pos, float width, int maxH, float dxCenter, float dyVertical, AdCallBack cb);
  virtual void hideRectBanner() {}
  virtual void destroyRectBanner() {}

  // Native ads that share the screen with the game.
  virtual void loadBnNt(Name, AdCallBack) {}
  virtual bool showBnNt(Name, int /*pos*/, int /*width*/, int /*maxH*/, AdCallBack, float /*dxCenter*/) {
    return false;
  }
  virtual void hideBnNt() {}
  virtual void destroyBnNt() {}

  virtual void loadRectNt(Name, AdCallBack) {}
  virtual bool showRectNt(Name, int /*pos*/, int /*orien*/, float /*width*/, float /*height*/, float /*dx*/,
                          float /*dy*/, AdCallBack) {
    return false;
  }
  virtual void hideRectNt() {}

  virtual void loadNative(Name, AdsNativeObject*, AdCallBack) {}
  virtual bool showNative(Name, AdsNativeObject*, bool /*isRefresh*/, AdCallBack) { return false; }
  virtual void freeNative(AdsNativeObject*) {}
  virtual void freeAllNative() {}

  virtual void loadNtCl(Name, AdCallBack) {}
  virtual bool showNtCl(Name, int /*pos*/, int /*width*/, float /*dxCenter*/, bool /*isHideBtClose*/, AdCallBack) {
    return false;
  }
  virtual void hideNtCl() {}

  // Full-screen ads.
  virtual void loadOpenAd(Name, AdCallBack cb) { answer(cb, AD_State::AD_LOAD_FAIL); }
  virtual bool showOpenAd(Name, float /*timeDelay*/, bool /*isShow2*/, bool /*isDelay*/, AdCallBack) { return false; }

  virtual void loadNativeFull(Name, AdCallBack) {}
  virtual bool showNativeFull(Name, const ShowTerms&, AdCallBack) { return false; }
  virtual void loadNativeIcFull(Name, AdCallBack) {}
  virtual bool showNativeIcFull(Name, const ShowTerms&, AdCallBack) { return false; }
  virtual void loadNtPgFull(Name, AdCallBack) {}
  virtual bool showNtPgFull(Name, float /*timeDelay*/, bool /*isHideBtClose*/, AdCallBack) { return false; }

  virtual void clearCurrFull(Name pl) = 0;
  virtual void loadFull(Name pl, AdCallBack cb) = 0;
  virtual bool showFull(Name pl, float timeDelay, bool isShow2, AdCallBack cb) = 0;

  virtual void loadFullRwInter(Name, AdCallBack) {}
  virtual bool showFullRwInter(Name, float /*timeDelay*/, bool /*isShow2*/, AdCallBack) { return false; }
  virtual void loadFullRwRw(Name, AdCallBack) {}
  virtual bool showFullRwRw(Name, float /*timeDelay*/, bool /*isShow2*/, AdCallBack) { return false; }

  virtual void clearCurrGift(Name pl) = 0;
  virtual void loadGift(Name pl, AdCallBack cb) = 0;
  virtual bool showGift(Name pl, float timeDelay, AdCallBack cb) = 0;
  virtual void loadNtGift(Name, AdCallBack) {}
  virtual bool showNtGift(Name, float /*timeDelay*/, bool /*isHideBtClose*/, AdCallBack) { return false; }

  // 0 when nothing is loaded, 1 when an ad is, and 2 when it comes from a high-floor unit.
  virtual int getOpenAdLoaded(Name pl) { return loadedState(getPlOpenAd(pl)); }
  virtual int getNativeFullLoaded(Name pl) { return loadedState(getPlNtFull(pl, true)); }
  virtual int getNativeIcFullLoaded(Name pl) { return loadedState(getPlNtIcFull(pl, true)); }
  virtual int getNtPgFullLoaded(Name pl) { return loadedState(getPlNtPgFull(pl)); }
  virtual int getFullLoaded(Name pl) { return loadedState(getPlFull(pl, true)); }
  virtual int getFullRwInterLoaded(Name pl) { return loadedState(getPlFullRwInter(pl, true)); }
  virtual int getFullRwRwLoaded(Name pl) { return loadedState(getPlFullRwRw(pl, true)); }
  virtual int getGiftLoaded(Name pl) { return loadedState(getPlGift(pl)); }
  virtual int getNtGiftLoaded(Name pl) { return loadedState(getPlNtGift(pl)); }

  // The ad source that served the loaded ad.
  virtual std::string getFullNetName() { return fullAdNetwork; }
  virtual std::string getFullRwInterNetName() { return fullRwInterAdNetwork; }
  virtual std::string getFullRwRwNetName() { return fullRwRwAdNetwork; }
  virtual std::string getGiftNetName() { return giftAdNetwork; }

  // An id of more than 3 characters is stored, and wins over the built-in one from the next start on.
  void setBannerId(Name adid) { setId(bannerId, "mem_df{0}_bn_id", adid); }
  void setFullId(Name adid) { setId(fullId, "mem_df{0}_full_id", adid); }
  void setGiftId(Name adid) { setId(giftId, "mem_df{0}_gift_id", adid); }
  const std::string& getFullId() const { return fullId; }
  const std::string& getGiftId() const { return giftId; }

  // To be called at the end of every show: they queue the next load.
  void onFullClose(std::string pl);
  void onGiftClose(std::string pl);

  /// Runs the action from the callback queue after `seconds` of the wall clock, unless the adapter is gone by then.
  void post(std::function<void()> action, float seconds = 0);
  /// Reports from the queue to the callback as it is now.
  void postAnswer(AdCallBack cb, AD_State state);

  Ref<AdsHelper> advhelper;
  /// How many passes over a placement's units a load may make.
  int toTryLoad = 1;
  /// The network's id in the controller's registry.
  int adsType = 0;
  std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_native_full_id,
      android_full_id, android_gift_id;
  std::string ios_app_id, ios_bn_id, ios_bncl_id, ios_native_id, ios_native_full_id, ios_full_id, ios_gift_id;
  /// The ids in force.
  std::string appId, bannerId, bannerCollapseId, nativeId, nativeFullId, fullId, giftId;
  /// The waterfalls skip an adapter until it sets this.
  bool isEnable = false;

  /// The sizes of the last shows, for the reloads.
  int bnWidth = 0, bnClWidth = 0;
  float bnRectWidth = 0, rectntWith = 0, rectntHeight = 0, rectntdx = 0, rectntdy = 0;
  /// The last show of the format is a chained second interstitial.
  bool isOpenAd2 = false, isFullNt2 = false, isFull2 = false;
  std::string fullAdNetwork, fullRwInterAdNetwork, fullRwRwAdNetwork, giftAdNetwork;
  int adsFullSubType = 0;
  /// The rewarded ad on the screen has earned its reward.
  bool isRewardCom = false;
  int64_t timeLoadBN = 0, timeLoadBNCollaspe = 0, timeLoadBNRect = 0, timeLoadFull = 0, timeLoadFullRwInter = 0,
          timeLoadFullRwRw = 0, timeLoadGift = 0;
  int tLoadGiftErr = 15;

protected:
  /// The adapter's own creation step. The ids are read by then.
  virtual void AdsAwake() = 0;

  // Each loads the next unit of a placement.
  virtual void tryLoadBanner(const BannerRecord& placement) = 0;
  virtual void tryLoadFull(const FullRecord& placement) = 0;
  virtual void tryloadGift(const FullRecord& placement) = 0;
  virtual void tryLoadOpenAd(const FullRecord&) {}
  virtual void tryLoadCollapseBanner(const BannerRecord&) {}
  virtual void tryLoadRectBanner(const BannerRecord&) {}
  virtual void tryLoadBnNt(const NativeRecord&) {}
  virtual void tryLoadRectNt(const NativeRecord&) {}
  virtual void tryLoadNative(const NativeRecord&, int /*idxId*/, AdsNativeObject*, AdCallBack) {}
  virtual void tryLoadNtCl(const NativeRecord&, AdCallBack) {}
  virtual void tryLoadNativeFull(const FullRecord&) {}
  virtual void tryLoadNativeIcFull(const FullRecord&) {}
  virtual void tryLoadNtPgFull(const FullRecord&, int /*adPos*/) {}
  virtual void tryLoadFullRwInter(const FullRecord&) {}
  virtual void tryLoadFullRwRw(const FullRecord&) {}
  virtual void tryLoadNtGift(const FullRecord&, int /*adPos*/) {}

private:
  static int loadedState(const FullRecord& record) { return record && record->isloaded ? 1 : 0; }

  void onCreate() final;
  std::string idKey(std::string_view pattern) const;
  void setId(std::string& id, std::string_view keyPattern, Name adid);
};

} // namespace brixo
