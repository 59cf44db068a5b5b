/*
 * Tests ad removal and a placement's flagShow before a native ad is served. A slot that passes
 * allowsSlot also goes through loadNative, which has the native step list initialised if it is
 * empty and then raises isShowNatie.
 */
#include "sdk/ads/native/NativeGate.h"

#include "sdk/ads/Mediation.h"
#include "sdk/ads/PlacementName.h"

namespace brixo {

bool NativeGate::allowsSlot(std::string_view placement, bool stillShowWhenRmAd, int dfShow) {
  if (AdsHelper::isRemoveAds(0) && !stillShowWhenRmAd) return false;
  const AdCfPlacement* rule = ads.getCfAdsPlacement(placementName::prefixed("nt_", placement), dfShow);
  // A placement without a rule passes; only a flagShow of 0 refuses it.
  if (rule && rule->flagShow == 0) return false;
  loadNative(stillShowWhenRmAd);
  return true;
}

void NativeGate::loadNative(bool stillShowWhenRmAd) {
  if (AdsHelper::isRemoveAds(0) && !stillShowWhenRmAd) return;
  if (peers.lists.listStepShowNative.empty()) peers.lists.initListNative();
  isShowNatie = true;
}

AdsBase* NativeGate::rectangleSource(const std::string& placement) {
  if (peers.removal.blocks(AdKind::RectangleNative) || ads.getCfAdsPlacement(placement, 1)->flagShow == 0)
    return nullptr;
  return ads.adsAdmobMy.get();
}

} // namespace brixo
