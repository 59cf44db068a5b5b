#pragma once

#include <vector>

#include "sdk/core/AdClickGate.h"
#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {

/// Some billboards of one size.
struct BillboardList {
  std::vector<Ref<BaseAdCanvasObject>> listAds;
};

/// Keeps a network's billboards in pools by size. This product links no such network, so `genAd` gives none; with one
/// it would answer `getAdsWithType`.
class BillboardProvider : public BaseAdCanvas {
public:
  static constexpr auto fields() { return BaseAdCanvas::fields() + Fields{FIELD(templates)}; }

  void onAwake() override;
  void onHelperStart() override {}
  void onDestroyAd() override {}
  void onChangeCamera(Ref<Camera> camera) override { mainCamera = camera; }
  void onShowCmpNative() override {}
  void onCMPOK(const std::string&) override {}
  void onHelperUpdate() override {}
  Ref<BaseAdCanvasObject> genAd(const BillboardRequest&) override { return nullptr; }
  void initClick(bool) override {}
  void freeAd(Ref<BaseAdCanvasObject> ad) override;
  void freeAll() override;

  /// Places a free billboard, a loaded one if it can, or else a new one. Absent when enough of the size are placed.
  virtual Ref<BaseAdCanvasObject> getAdsWithType(BillboardRequest request);

  /// One to a size. Each is also the first billboard of its pool.
  std::vector<Ref<BaseAdCanvasObject>> templates;
  OrderedMap<AdCanvasSize, BillboardList> listAdsFree, listAdsUse;
  Ref<Camera> mainCamera;

protected:
  explicit BillboardProvider(const char* templatePlacement, size_t mostPlaced = 15)
      : templatePlacement_(templatePlacement), mostPlaced_(mostPlaced) {}

  /// Logs the event. With `bit` set in "cf_adcanvas_click", no app-open ad greets the player's return from the link.
  void onBillboardClick(const char* event, int bit);

private:
  void onPause(bool paused) override { clickGate_.onPause(paused); }
  AdTexture textureDefault() const;
  Ref<BaseAdCanvasObject> takeFree(const BillboardRequest& request);
  Ref<BaseAdCanvasObject> copyTemplate(const BillboardRequest& request);
  void putAway(BaseAdCanvasObject& ad);

  const char* templatePlacement_;
  size_t mostPlaced_;
  AdClickGate clickGate_{3.5f};
};

using GoogleObjectWithType = BillboardList;
using AdInMoObjectWithType = BillboardList;
using GadsmeObjectWithType = BillboardList;
using BidstackObjectWithType = BillboardList;
using AdvertyObjectWithType = BillboardList;

} // namespace brixo
