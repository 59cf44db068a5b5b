#pragma once

#include "engine/ui/Canvas.h"

namespace brixo {

// Where a point lies on a canvas, measured from the canvas's centre.

inline Vec2 WorldToCanvasPosition(const Canvas& canvas, Vec2 worldPosition, const Camera& camera) {
  return canvas.worldToCanvas(worldPosition, camera);
}

inline Vec2 ViewportToCanvasPosition(const Canvas& canvas, Vec2 viewportPosition) {
  return canvas.viewportToCanvas(viewportPosition);
}

inline Vec2 ScreenToCanvasPosition(const Canvas& canvas, Vec2 screenPosition) {
  return canvas.screenToCanvas(screenPosition);
}

} // namespace brixo
