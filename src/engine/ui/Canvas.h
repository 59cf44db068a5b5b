#pragma once

#include <optional>

#include "base/Vector.h"
#include "engine/render/OffCamera.h"
#include "engine/scene/Component.h"

namespace brixo {

class Camera;

/// The root of a user interface, drawn over all cameras. It scales its node so that the world positions below it are
/// the screen's pixels; canvas positions count from its centre, with y up.
///
/// A canvas inside another only lifts its node to its own `order`, for drawing and for presses.
class Canvas : public Component, public OffCamera {
public:
  /// Higher is in front; of equals, the one shown last.
  int order = 0;
  /// The screen that the content is written for.
  Vec2 reference{1080, 1920};
  /// 0 keeps the reference's width, 1 its height. Without it all of the reference always fits.
  std::optional<float> match;

  static constexpr auto fields() { return Fields{FIELD(order), FIELD(reference), FIELD(match)}; }

  /// The outermost canvas on or above `node`.
  static Ref<Canvas> around(const Node& node);
  bool isOutermost() const;

  /// Pixels to a unit.
  float scale() const;
  Vec2 size() const;
  Rect area() const;

  Vec2 viewportToCanvas(Vec2 point) const;
  Vec2 screenToCanvas(Vec2 point) const;
  Vec2 worldToCanvas(Vec2 point, const Camera& camera) const;

  /// Lays its node over the screen.
  void coverScreen();

protected:
  void onEnable() override;
};

} // namespace brixo
