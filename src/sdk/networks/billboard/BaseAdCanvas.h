#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "sdk/networks/billboard/AdCanvasTypes.h"

namespace brixo::corvel::sdk {

/// The billboards of one network, as `AdCanvasHelper` sees them.
class BaseAdCanvas : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(adCvHelper), FIELD(TypeAdCanvas)}; }

  /// At the front's creation, which may come before the provider's own.
  virtual void onAwake() = 0;
  virtual void onHelperStart() = 0;
  virtual void onDestroyAd() = 0;
  virtual void onChangeCamera(Ref<Camera> camera) = 0;
  virtual void onShowCmpNative() = 0;
  virtual void onCMPOK(const std::string& iABTCv2String) = 0;
  virtual void onHelperUpdate() = 0;
  /// Absent when the network has no billboard to give.
  virtual Ref<BaseAdCanvasObject> genAd(const BillboardRequest& request) = 0;
  virtual void initClick(bool isClick) = 0;
  virtual void freeAd(Ref<BaseAdCanvasObject> ad) = 0;
  virtual void freeAll() = 0;

  Ref<AdCanvasHelper> adCvHelper;
  AdCanvasType TypeAdCanvas{};
};

} // namespace brixo::corvel::sdk
