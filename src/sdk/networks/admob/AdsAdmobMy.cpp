/*
 * Starts the adapter and drives the parts that need a clock. onStart connects the formats to the
 * bridge's events and calls InitAds, which starts the plugin once in a process and fills the
 * placement lists. onUpdate then counts towards the reload of the banners. Loading and showing are
 * left to the formats.
 */
#include "sdk/networks/admob/AdsAdmobMy.h"

#include "engine/content/Register.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/WaitOverlays.h"

namespace brixo {

REGISTER_COMPONENT(AdsAdmobMy);

void AdsAdmobMy::onStart() {
  AdmobFormat* const formats[] = {
      &appOpen_,           &banner_,          &collapsible_, &rectangle_,  &nativeBanner_,
      &nativeCollapsible_, &nativeRectangle_, &nativeFull_,  &nativeIcon_, &nativePage_,
      &interstitial_,      &rwInter_,         &rwRw_,        &rewarded_,   &nativeRewarded_};
  // Connected before InitAds, so that a callback brought on by the start of the plugin already
  // finds its format.
  for (AdmobFormat* format : formats) format->listenTo(AdsAdmobMyBridge::events);
  InitAds();
}

void AdsAdmobMy::InitAds() {
  isEnable = true;
  // Only the first call in the process gets past this line: exchange returns the old true and
  // leaves false behind.
  if (!std::exchange(isdoinit, false)) return;
  host_.plugin().setLog(SdkUtil::isLog());
  targetTing(prefs().getText("cf_admob_targeting", "0,0,3"));
  host_.plugin().Initialize();
  setUp_.setUpAll();
  fullAdNetwork = fullRwInterAdNetwork = fullRwRwAdNetwork = giftAdNetwork = "admob";
  // This and the next are static members of AdmobState, so the values hold for the formats of
  // AdsAdmobMyLow too.
  timeDeltaLoad = prefs().getInt("cf_deltime_load_admob2id", 1);
  flagLoadAll = prefs().getInt("cf_admob_load_all", 4);
}

void AdsAdmobMy::onUpdate() {
  if (!advhelper) return;
  const ObjectAdsCf& config = *advhelper->currConfig;
  if (const auto banner = getPlBanner(advhelper->memPlacementBn, 0); banner && banner->isRealShow) {
    banner_.tickReload(banner, config.timeAutoReloadBanner, "ads bn admobmy autoreload");
  }
  collapsible_.tickChange(*advhelper);
  if (const auto collapsible = getPlBanner(advhelper->memPlacementCl, 1)) {
    collapsible_.tickReload(collapsible, config.timeAutoReloadBannerCl, "ads bncl admobmy autoreload");
  }
  if (const auto rectangle = getPlBanner(advhelper->memPlacementRect, 2); rectangle && rectangle->isRealShow) {
    rectangle_.tickReload(rectangle, config.timeAutoReloadBanner, "ads rect admobmy autoreload");
  }
}

bool AdsAdmobMy::showOpenAd(Name pl, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) {
  const float wait = isDelay ? 0.1f : 0;
  // With timeDelay 0 the ad is shown from this call, unless isDelay makes the sum 0.1 and so sends
  // it through showLater.
  if (wait + timeDelay <= 0) return appOpen_.show(pl, {.isShow2 = isShow2}, cb);
  return appOpen_.showLater(wait, pl, {.isShow2 = isShow2}, cb, [] { waitOverlays().closeWaitShowFull(); });
}

bool AdsAdmobMy::showNative(Name, AdsNativeObject*, bool, AdCallBack cb) {
  answer(cb, AD_State::AD_LOAD_FAIL);
  return false;
}

} // namespace brixo
