#pragma once

#include <vector>

#include "sdk/ads/native/AdsNativeObject.h"

namespace brixo {

/// Stacks the native-ad views in the order in which their layers appeared. Only the top layer takes clicks.
class ClickLayers {
public:
  /// Views with the same positive number share a layer; any other view gets one of its own.
  void checkAddLayer(Ref<AdsNativeObject> view, int number);
  void checkRemoveLayer(Ref<AdsNativeObject> view);

private:
  struct LayerNativeOb {
    int number;
    std::vector<Ref<AdsNativeObject>> listNativeOb;
  };

  void enableTopLayer() const;

  std::vector<LayerNativeOb> listLayerNative;
};

} // namespace brixo
