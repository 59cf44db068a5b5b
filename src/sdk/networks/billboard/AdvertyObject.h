#pragma once

#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {
namespace corvel::sdk {

/// Its faces are never switched off, only moved out of sight.
class AdvertyObject : public BaseAdCanvasObject {
  void showFace(AdSurface& face, bool isShown) const override {
    const Vec3 place = face.node().localPosition();
    face.node().setLocalPosition({isShown ? 0.f : -10000.f, place.y, place.z});
  }
};

} // namespace corvel::sdk

using corvel::sdk::AdvertyObject;

} // namespace brixo
