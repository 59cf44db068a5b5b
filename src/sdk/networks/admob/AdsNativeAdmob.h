#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "sdk/ads/AdState.h"

namespace brixo {

class AdsNativeObject;

/// A unit's native ad, held for a slot in the scene. No adapter of this product serves those slots.
struct AdsNativeAdmob {
  std::string adUnitId;
  bool isLoaded = false, isLoading = false;
  int64_t tLoaded = 0;
};

struct AdsNativeMemAdmob {
  std::vector<AdsNativeAdmob> listAdNativeNew;
};

/// A slot that waits for a load.
struct Object4LoadNative {
  Ref<AdsNativeObject> adNative;
  AdCallBack cbLoad;
};

} // namespace brixo
