/*
 * Moves billboards between two pools for each size, the free and the placed. onAwake fills the
 * free pools from the templates, getAdsWithType places one from there or a fresh copy, and freeAd
 * and freeAll bring them back hidden. A size without a template has no placed pool, so requests
 * for it get nothing.
 */
#include "sdk/networks/billboard/BillboardProvider.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/Copy.h"
#include "sdk/analytics/FIRhelper.h"
#include "sdk/networks/billboard/AdCanvasHelper.h"

namespace brixo {
namespace {

void dropDestroyed(BillboardList& pool) { std::erase(pool.listAds, Ref<BaseAdCanvasObject>()); }

} // namespace

void BillboardProvider::onAwake() {
  for (const Ref<BaseAdCanvasObject>& original : templates) {
    if (!original) continue;
    original->initAds(*this, templatePlacement_, textureDefault());
    listAdsFree[original->adType].listAds = {original};
    original->node().hide();
    listAdsUse[original->adType] = {};
  }
}

AdTexture BillboardProvider::textureDefault() const { return adCvHelper ? adCvHelper->textureDefault : AdTexture{}; }

Ref<BaseAdCanvasObject> BillboardProvider::getAdsWithType(BillboardRequest request) {
  BillboardList* placed = listAdsUse.find(request.type);
  // Destroyed billboards go first, or they would count towards the limit. With a limit of 15, the
  // sixteenth request gets null until one is freed.
  if (placed) dropDestroyed(*placed);
  if (!placed || placed->listAds.size() >= mostPlaced_) return nullptr;
  const Ref<BaseAdCanvasObject> ad = takeFree(request);
  if (!ad) return nullptr;
  ad->node().setPosition(request.pos);
  ad->target = request._target;
  ad->pos = request.pos;
  ad->forward = request.forward;
  ad->stateLoockat = request.stateLookat;
  placed->listAds.push_back(ad);
  ad->node().show();
  // The target must be set by now, since its height becomes the starting point. enableMesh then
  // clears any climb left over from an earlier use.
  ad->setFollowY(request.isFloowY, BaseAdCanvasObject::noHeight);
  ad->enableMesh();
  return ad;
}

// Takes the first loaded billboard, or the front one if none is loaded. A pooled one only gets a
// new placement; initAds runs just for copies.
Ref<BaseAdCanvasObject> BillboardProvider::takeFree(const BillboardRequest& request) {
  dropDestroyed(listAdsFree[request.type]);
  auto& pool = listAdsFree[request.type].listAds;
  if (pool.empty()) return copyTemplate(request);
  const auto loaded = std::ranges::find_if(pool, &BaseAdCanvasObject::isLoaded);
  const Ref<BaseAdCanvasObject> ad = loaded != pool.end() ? *loaded : pool.front();
  std::erase(pool, ad);
  ad->setPlacement(request.placement);
  return ad;
}

Ref<BaseAdCanvasObject> BillboardProvider::copyTemplate(const BillboardRequest& request) {
  const auto original =
      std::ranges::find_if(templates, [&](const auto& ad) { return ad && ad->adType == request.type; });
  if (original == templates.end()) return nullptr;
  BaseAdCanvasObject& ad = copyOf(*original, {.parent = (*original)->node().parent(), .position = request.pos});
  ad.node().setRotation({});
  ad.initAds(*this, request.placement, textureDefault());
  for (BaseAdInfo& face : ad.listAdInfo) face.isLoadDefault = false;
  return ad;
}

void BillboardProvider::freeAd(Ref<BaseAdCanvasObject> ad) {
  BillboardList* placed = ad ? listAdsUse.find(ad->adType) : nullptr;
  // Only a billboard found among the placed is put away, so freeing it twice cannot enter it twice
  // in the free pool.
  if (placed && std::erase(placed->listAds, ad) > 0) putAway(*ad);
}

void BillboardProvider::freeAll() {
  for (auto& [size, placed] : listAdsUse) {
    // The list is emptied before its billboards are put away, the last placed first: A, B, C join
    // the free pool as C, B, A.
    const auto ads = std::exchange(placed.listAds, {});
    for (const auto& ad : std::views::reverse(ads)) {
      if (ad) putAway(*ad);
    }
  }
}

void BillboardProvider::putAway(BaseAdCanvasObject& ad) {
  listAdsFree[ad.adType].listAds.emplace_back(ad);
  ad.node().hide();
}

void BillboardProvider::onBillboardClick(const char* event, int bit) {
  FIRhelper::logEvent(event);
  // The event is logged whatever the mask is. A bit of 16 passes a mask of 255 but not one of 1.
  if (AdCanvasHelper::clickMask() & bit) clickGate_.onClickAd();
}

} // namespace brixo
