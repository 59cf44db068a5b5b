/*
 * Sets a camera's viewport either to the safe area or to its base rectangle, each time an update
 * is asked for.
 */
#pragma once

#include "engine/render/Camera.h"

namespace brixo {

/// Fits a camera's viewport to the safe area, when asked.
class CameraPropertyOverrider : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(isSafeAreaCamera), FIELD(useFullSize), FIELD(myCamera)}; }

  Rect RectSize() const { return camera().viewport; }
  Rect SafeSize() const;
  void UpdateCameraProperty() { camera().viewport = isSafeAreaCamera ? SafeSize() : baseViewport(); }

private:
  // Without an assigned camera, the one on the component's own node is used.
  Camera& camera() const { return myCamera ? *myCamera : node().get<Camera>(); }
  // Without `useFullSize` the base is the current viewport, so each update starts from the result
  // of the last.
  Rect baseViewport() const { return useFullSize ? Rect{0, 0, 1, 1} : RectSize(); }

  bool isSafeAreaCamera = false, useFullSize = false;
  Ref<Camera> myCamera;
};

} // namespace brixo
