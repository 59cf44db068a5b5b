/*
 * Behaves as its base does, but logs whenever it is hidden, which includes the first initAds.
 */
#pragma once

#include "base/Log.h"
#include "sdk/networks/billboard/BaseAdCanvasObject.h"

namespace brixo {
namespace corvel::sdk {

class AdInMoObject : public BaseAdCanvasObject {
public:
  void hideAds() override {
    logLine("corvelkit: adcv adInMo hideAds");
    BaseAdCanvasObject::hideAds();
  }
};

} // namespace corvel::sdk

using corvel::sdk::AdInMoObject;

} // namespace brixo
