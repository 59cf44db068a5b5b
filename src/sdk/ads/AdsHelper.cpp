/*
 * Gives the game and the ad adapters one entry point to advertising, and passes nearly all the
 * work to the parts owned by `mediation_`. Engine callbacks create, start and tick those parts,
 * and creation, start and update go ahead only for the object that holds the instance. Requests
 * from the game have their placement names mapped where needed and then go to the part for their
 * ad format. Adapters call back through the last group of methods, which feed startup, the banner
 * waterfall and listeners.
 */
#include "sdk/ads/AdsHelper.h"

#include "base/Log.h"
#include "engine/content/Register.h"
#include "engine/window/Display.h"
#include "platform/Settings.h"
#include "sdk/ads/Mediation.h"
#include "sdk/ads/PlacementName.h"
#include "sdk/ads/native/AdsNativeObject.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/LoggedFailure.h"
#include "sdk/core/SessionClock.h"

namespace brixo {

REGISTER_COMPONENT(AdsHelper);

AdsHelper::AdsHelper() : mediation_(std::make_unique<Mediation>(*this)) {}
// Defined here, where Mediation is a complete type, because `unique_ptr` needs that to delete it.
AdsHelper::~AdsHelper() = default;

void AdsHelper::onCreate() {
  // A value already set on the component wins; the setting only fills an empty one.
  if (OpenAdIdAndroid.empty()) OpenAdIdAndroid = setting("ads.OpenAdIdAndroid");
  if (claimInstance()) mediation_->startup.create();
}

void AdsHelper::onStart() {
  if (isInstance()) mediation_->startup.start();
}

void AdsHelper::onUpdate() {
  if (!isInstance()) return;
  // Scaled by the game's time scale, so at scale 0 the removal and banner parts are ticked with 0
  // seconds and their time stands still.
  const float seconds = frameTime() * frameClock().timeScale;
  mediation_->removal.tick(seconds);
  mediation_->startup.tick();
  mediation_->banners.tick(seconds);
}

void AdsHelper::onPause(bool paused) { mediation_->shows.onPause(paused); }

// Interstitials.

bool AdsHelper::showFull(std::string placement, int level, FullOptions options) {
  // The check, load and readiness calls below map the name with the same function, so one
  // placement name from the game means the same placement in all four.
  return mediation_->full.showFull(placementName::full(placement), level, options);
}

bool AdsHelper::checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying,
                                  bool ischecknumover, bool isIncreaseDeltaCall) {
  return mediation_->fullRules.checkFullWillShow(placementName::full(placement), isSplash, level, isShowOnPlaying,
                                                 ischecknumover, isIncreaseDeltaCall);
}

void AdsHelper::loadFull4ThisTurn(std::string placement, int level, FullLoadOptions options) {
  mediation_->fullLoader.loadFull4ThisTurn(placementName::full(placement), level, options);
}

bool AdsHelper::isFull4Show(std::string placement, bool /*isOpenAds*/, bool isAll) {
  return mediation_->fullLoader.isFull4Show(placementName::full(placement), isAll);
}

void AdsHelper::setTimeShowFull() { mediation_->fullRules.setTimeShowFull(); }

// Answers 0 for no open ad. Removed ads, too few sessions, too little time in the game or too low
// a level each lead to 0.
int AdsHelper::isShowOpenAds(bool isShowFirst) const {
  const ObjectAdsCf& cf = *currConfig;
  // `OpenAdShowat` below 1 turns open ads off. With 3, sessions 1 and 2 get none and session 3 is
  // the first that may.
  if (isRemoveAds(0) || cf.OpenAdShowat < 1 || sessionClock().counSessionGame < cf.OpenAdShowat) return 0;
  if (sessionClock().timeEnterGame < cf.OpenAdTimeShowStart || GameRes::LevelCommon() < cf.OpenadLvshow) return 0;
  // On the first show the configured number is passed on, with negatives raised to 0, so the
  // result can be other than 0 or 1.
  return isShowFirst ? std::max(cf.OpenAdIsShowFirstOpen, 0) : 1;
}

// Rewarded ads.

int AdsHelper::showGift(std::string placement, int lv, AdCallBack cb, GiftOptions options) {
  // The result tells at once whether the request was accepted, as one of the GiftResult values;
  // later states go to `cb`.
  return mediation_->gift.showGift(placementName::gift(placement), lv, std::move(cb), options);
}

void AdsHelper::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
  mediation_->giftLoader.loadGift4ThisTurn(placementName::gift(placement), lv, std::move(cb));
}

bool AdsHelper::isGift4Show(std::string placement, bool isAll) {
  return mediation_->giftLoader.isGift4Show(placementName::gift(placement), isAll);
}

// Banners.

void AdsHelper::showBanner(std::string placement, const BannerOptions& options) {
  mediation_->banners.showBanner(std::move(placement), options);
}

bool AdsHelper::showBannerCollapse(std::string placement, const BannerOptions& options) {
  return mediation_->collapsible.showBannerCollapse(std::move(placement), options);
}

void AdsHelper::showBannerRect(std::string placement, const RectBannerOptions& options) {
  mediation_->banners.showBannerRect(std::move(placement), options);
}

void AdsHelper::hideBanner(int /*type*/, bool isOnlyBn) { mediation_->banners.hideBanner(isOnlyBn); }
void AdsHelper::destroyBanner() { mediation_->banners.destroyBanner(); }
void AdsHelper::hideOtherBanner(int typeAdsShow) { mediation_->banners.hideOtherBanner(typeAdsShow); }
void AdsHelper::prebannerwhenCloseNtCl() { mediation_->banners.prebannerwhenCloseNtCl(); }
// Converts density-independent units to pixels, with 160 dpi as the base: 50 on a 320 dpi screen
// gives 100.
float AdsHelper::getBannerSize(int bannersize) { return service<Display>().dpi * static_cast<float>(bannersize) / 160; }

void AdsHelper::hideBannerCollapse(bool isDestroy) {
  // Like the other calls made straight on `adsAdmobMy`, it does nothing while that adapter is
  // absent.
  if (adsAdmobMy) isDestroy ? adsAdmobMy->destroyCollapseBanner() : adsAdmobMy->hideCollapseBanner();
}

void AdsHelper::hideBannerRect() {
  if (adsAdmobMy) adsAdmobMy->hideRectBanner();
}

void AdsHelper::hideNtCl() {
  if (adsAdmobMy) adsAdmobMy->hideNtCl();
}

void AdsHelper::loadNativeCl4NextShow(std::string placement) {
  if (adsAdmobMy) adsAdmobMy->loadNtCl(placementName::collapsible(placement), {});
}

// Native ads.

void AdsHelper::showNative(std::string placement, AdsNativeObject* obAds, bool /*isRefresh*/, bool stillShowWhenRmAd,
                           AdCallBack /*cb*/, int dfShow) {
  // An allowed slot is left as it is; a refused one has its node hidden. The rule is asked even
  // when `obAds` is null.
  if (!mediation_->natives.allowsSlot(placement, stillShowWhenRmAd, dfShow) && obAds) obAds->node().hide();
}

// The placement plays no part here, only whether loading should go on after ads were removed.
void AdsHelper::loadNative(std::string /*placement*/, bool stillShowWhenRmAd) {
  mediation_->natives.loadNative(stillShowWhenRmAd);
}

void AdsHelper::loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd) {
  loadNative(placement + "_more", stillShowWhenRmAd);
}

void AdsHelper::loadRectNt(std::string placement) {
  // Loading and showing must add the same prefix, since the source is chosen by the prefixed name
  // and the ad is asked for under it.
  placement = placementName::prefixed("rectnt_", placement);
  if (AdsBase* source = mediation_->natives.rectangleSource(placement)) source->loadRectNt(placement, {});
}

void AdsHelper::showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy) {
  placement = placementName::prefixed("rectnt_", placement);
  // Null means that no source serves this placement, and then nothing is shown.
  AdsBase* source = mediation_->natives.rectangleSource(placement);
  if (source) source->showRectNt(placement, pos, orien, width, height, dx, dy, {});
}

void AdsHelper::hideRectNt() {
  if (adsAdmobMy) adsAdmobMy->hideRectNt();
}

// Ad removal.

bool AdsHelper::isRemoveAds(int flagCheckGift) { return RemoveAdsState::isRemoveAds(flagCheckGift); }
void AdsHelper::resetAdsSub() { RemoveAdsState::resetAdsSub(); }
int64_t AdsHelper::timePurchaseRemoveAdWithTime() { return RemoveAdsState::timePurchaseRemoveAdWithTime(); }
// A cleared bit means disabled. With a mask of 125, binary 1111101, flag 1 is disabled and flag 0
// is not. Flags outside 0 to 6 count as enabled, and the range check also keeps the shift valid.
bool AdsHelper::isDisableAds(int flag) const {
  return flag >= 0 && flag <= 6 && !(currConfig->maskAdsStatus >> flag & 1);
}

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
  RemoveAdsState::setRemoveAds(flag, timeRemoveHours, timeBuy);
}

// The configuration.

void AdsHelper::configWithRegion(bool iSFromFir) { mediation_->config.configWithRegion(iSFromFir); }
void AdsHelper::checkCampain(bool isCheck) { mediation_->config.checkCampain(isCheck); }
void AdsHelper::parserConfigAdsPlacement(std::string_view data) { mediation_->rules.parserConfigAdsPlacement(data); }

// The lists are rebuilt only when `checkSpecialCon` answers true, which spares the work on other
// calls.
void AdsHelper::checkChangeSpecialCon() {
  if (mediation_->config.checkSpecialCon(false)) mediation_->lists.initAll();
}

// Rebuilds the lists whatever `checkSpecialCon` answers. That check still runs first, so that the
// lists are built from its outcome.
void AdsHelper::reinit() {
  logFailureOf([this] {
    mediation_->config.checkSpecialCon(false);
    mediation_->lists.initAll();
  });
}

AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& pl, int dfValue) {
  return mediation_->rules.getCfAdsPlacement(pl, dfValue);
}

// For the adapters.

void AdsHelper::initAds() { mediation_->startup.initAds(); }
void AdsHelper::onAdsInitSuc() { mediation_->startup.onAdsInitSuc(); }
void AdsHelper::onBannerLoadOk(int /*adsType*/) { mediation_->bannerWaterfall.onBannerLoadOk(); }
void AdsHelper::onBannerLoadFail(int /*adsType*/) { mediation_->bannerWaterfall.onBannerLoadFail(); }
int AdsHelper::count4AdShowing() const { return mediation_->showing.count4AdShowing(); }

void AdsHelper::onGetBanner(int adType, const Rect& area) {
  logLine("corvelkit: ads bn onGetBanner type={} rect=(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", adType,
          area.x, area.y, area.width, area.height);
  CBGetHighBanner.raise(adType, area);
}

void AdsHelper::setEcpmNtFull4Fb(int64_t microValue) {
  // The field and the preference both hold an int, so the 64-bit figure is narrowed once and the
  // same number goes to both.
  FbntFullECPMCurr = saturate<int>(microValue);
  prefs().setInt("fbntfull_ecpm_curr", FbntFullECPMCurr);
}

// Goes through all adapters, as any of them may hold an ad for the placement. The name is used as
// given, without the mapping that the show calls apply, so callers pass the final name.
void AdsHelper::clearCurrAds(const std::string& placement) {
  for (AdsBase* adapter : mediation_->adapters.all()) {
    adapter->clearCurrFull(placement);
    adapter->clearCurrGift(placement);
  }
}

} // namespace brixo
