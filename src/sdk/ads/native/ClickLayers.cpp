/*
 * Keeps the layers in a list with the newest at the back, and after each change tells the views in
 * it whether they may take clicks. When a layer loses its last view it is dropped, so clicks pass
 * to the layer beneath.
 */
#include "sdk/ads/native/ClickLayers.h"

#include <algorithm>

namespace brixo {

void ClickLayers::checkAddLayer(Ref<AdsNativeObject> view, int number) {
  // Joining an existing layer leaves its place in the stack unchanged.
  const auto shared =
      number > 0 ? std::ranges::find(listLayerNative, number, &LayerNativeOb::number) : listLayerNative.end();
  LayerNativeOb& layer = shared != listLayerNative.end() ? *shared : listLayerNative.emplace_back(number);
  layer.listNativeOb.push_back(view);
  enableTopLayer();
}

void ClickLayers::checkRemoveLayer(Ref<AdsNativeObject> view) {
  for (LayerNativeOb& layer : listLayerNative) std::erase(layer.listNativeOb, view);
  std::erase_if(listLayerNative, [](const LayerNativeOb& layer) { return layer.listNativeOb.empty(); });
  enableTopLayer();
}

void ClickLayers::enableTopLayer() const {
  for (const LayerNativeOb& layer : listLayerNative) {
    for (const Ref<AdsNativeObject>& view : layer.listNativeOb) {
      if (view) view->setEnableClick(&layer == &listLayerNative.back());
    }
  }
}

} // namespace brixo
