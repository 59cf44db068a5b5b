/*
 * Keeps a native-ad slot filled, with a network's ad when one loads and a promoted game's card
 * until then. getAd puts a card in place if there is no ad yet, then asks AdsHelper for one;
 * onAdResult records a success, which from then on keeps cards out. Card pictures arrive through
 * callbacks, so pushPromoGame looks at the state again before it draws. onUpdate and onEnable
 * renew content by its age, which both measure from tLoadAd.
 */
#include "sdk/ads/native/AdsNativeWrapper.h"

#include "base/Enum.h"
#include "engine/content/Register.h"
#include "sdk/ads/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/core/Whereabouts.h"

namespace brixo {

REGISTER_COMPONENT(AdsNativeWrapper);

void AdsNativeWrapper::onCreate() { adNativeObject->initAd(); }

void AdsNativeWrapper::onEnable() {
  layers_.checkAddLayer(adNativeObject, layerObject);
  // Short settings are raised to a floor: a timeRefresh of 5 becomes 20, while 45 stays as it is.
  timeRefresh = std::max(timeRefresh, 20);
  timeRefreshWhenEnable = std::max(timeRefreshWhenEnable, 15);
  // Until onStart has run, the first request is left to it. Later, a slot without a network ad
  // asks each time it is enabled, even if it shows a card.
  if (isStart && (!isLoaed || restartsAfter(timeRefreshWhenEnable))) getAd();
  showAds();
}

void AdsNativeWrapper::onStart() {
  // Without an AdsHelper, onStart puts itself back in the queue every 0.2 seconds, and isStart
  // stays false meanwhile.
  if (!AdsHelper::Exists()) return AdsProcessCB::Instance().Enqueue(guarded(this, [this] { onStart(); }), 0.2f);
  isStart = true;
  if (timeDelayShow < 1) return getAd();
  AdsProcessCB::Instance().Enqueue(guarded(this, [this] { getAd(); }), static_cast<float>(timeDelayShow));
}

void AdsNativeWrapper::onUpdate() {
  if (!isLoaed && !isShowCorvel) return;
  tCount4CheckRefresh += frameTime() * frameClock().timeScale;
  if (tCount4CheckRefresh < 1) return;
  tCount4CheckRefresh = 0;
  if (!restartsAfter(timeRefresh)) return;
  // Starting from -1 makes the next age check come after two counted seconds instead of one.
  tCount4CheckRefresh = -1;
  isLoaed ? getAd() : getPromo();
}

void AdsNativeWrapper::onDestroy() {
  if (AdsHelper* ads = AdsHelper::Find()) ads->freeNative(adNativeObject.get());
}

void AdsNativeWrapper::getAd() {
  if (hidesViewByRule()) return;
  if (!isLoaed && !corvelPromo) {
    getPromo();
  } else if (!isLoaed && !isShowCorvel) {
    loadAndShowPromo();
  }
  AdsHelper* ads = AdsHelper::Find();
  if (!ads) return;
  ads->showNative(placementName(), adNativeObject.get(), isLoaed, stillShowWhenRmAd,
                  guarded(this, [this](AD_State state) { onAdResult(state); }), defaultShow);
}

void AdsNativeWrapper::onAdResult(AD_State state) {
  // A failed refresh leaves an ad that is already loaded in place; only a slot without one turns
  // to a promotion.
  if (state == AD_State::AD_LOAD_FAIL && !isLoaed) getPromo();
  if (state != AD_State::AD_LOAD_OK) return;
  isLoaed = true;
  isShowCorvel = false;
  tLoadAd = SdkUtil::CurrentTimeMilis();
  adNativeObject->switchAdType(AdsNativeObject::AdType::Network);
}

void AdsNativeWrapper::loadAd() {
  const Ref<AdsBase> adManager = AdsHelper::Exists() ? AdsHelper::Instance().adsAdmobMy : Ref<AdsBase>{};
  const NativeRecord record = adManager && !isLoading ? adManager->getPlNt(placementName()) : nullptr;
  if (!record) return;
  adEcmpLoad = {record, &record->adECPM};
  record->setSetPlacementLoad(whereabouts().currPlacement);
}

void AdsNativeWrapper::showAds() {
  if (!hidesForRemoval() && !hidesViewByRule()) adNativeObject->node().setShown(isLoaed || isShowCorvel);
}

void AdsNativeWrapper::getPromo() {
  if (hidesViewByRule()) return;
  corvelPromo = nativePromotions().getGame4Native(AdOrientation);
  loadAndShowPromo();
}

void AdsNativeWrapper::loadAndShowPromo() {
  if (hidesForRemoval() || !corvelPromo) return;
  // The game is copied into the callback because getPromo may replace corvelPromo while the
  // picture loads, and texts and pictures must belong together.
  const auto onContent = guarded(this, [this, game = *corvelPromo](Picture content) {
    if (!content) return;
    adNativeObject->isActiveIcon() ? downicGame(game, content) : pushPromoGame(game, {}, content);
  });
  if (AdOrientation == MyAdNativeOrient::Horizontal)
    return ImageLoader::loadImageTexture(corvelPromo->imgH, 556, 256, onContent);
  ImageLoader::loadImageTexture(corvelPromo->imgV, 256, 292, onContent);
}

void AdsNativeWrapper::downicGame(const PromoGameOb& game, const Picture& content) {
  ImageLoader::loadImageTexture(game.getImg(0), 100, 100,
                                guarded(this, [=, this](Picture icon) { pushPromoGame(game, icon, content); }));
}

void AdsNativeWrapper::pushPromoGame(const PromoGameOb& game, const Picture& icon, const Picture& content) {
  // A network ad may have loaded while the pictures were on their way; it wins and the late card
  // is dropped.
  if (isLoaed) return;
  tLoadAd = SdkUtil::CurrentTimeMilis();
  isShowCorvel = true;
  adNativeObject->pushPromoToNative(game, icon, content);
  adNativeObject->switchAdType(AdsNativeObject::AdType::Promotion);
}

std::string AdsNativeWrapper::placementName() const { return std::string(enumName(placement)); }

bool AdsNativeWrapper::hidesViewByRule() {
  AdsHelper* ads = AdsHelper::Find();
  const AdCfPlacement* rule = ads ? ads->getCfAdsPlacement(placementName(), defaultShow) : nullptr;
  if (!rule || rule->flagShow != 0) return false;
  // Only the inner view is hidden here, so this component's node stays shown; hidesForRemoval
  // hides that node itself.
  adNativeObject->node().hide();
  return true;
}

bool AdsNativeWrapper::hidesForRemoval() {
  if (stillShowWhenRmAd || !AdsHelper::isRemoveAds(0)) return false;
  node().hide();
  return true;
}

/// Whether the content is so many seconds old; its age then starts again.
bool AdsNativeWrapper::restartsAfter(int seconds) {
  const int64_t now = SdkUtil::CurrentTimeMilis();
  // With 45 seconds, an age of 44,999 ms is too young and 45,000 ms is enough. Since tLoadAd
  // starts at 0, content never stamped counts as old.
  if (now - tLoadAd < int64_t{1000} * seconds) return false;
  tLoadAd = now;
  return true;
}

} // namespace brixo
