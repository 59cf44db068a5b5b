#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Fields.h"
#include "base/Vector.h"
#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace brixo {

/// An orthographic view of the world, centred on its node. Screen points are pixels and viewport points shares of the
/// view, both from the bottom left.
class Camera : public Component {
public:
  /// Half the height of the view, in world units.
  float size = 19.2f;
  /// A transparent one leaves what lower cameras drew.
  Color background = palette::ink;
  /// Cameras draw from the lowest depth up.
  int depth = 0;
  /// The layers it sees; none listed means all.
  std::vector<int> layers;
  /// The share of the screen that it fills.
  Rect viewport{0, 0, 1, 1};
  /// A strip along the bottom of the screen that it leaves alone, as a share of the layouts' width (`Display`), as
  /// screens leave the banner's place.
  float clearBelow = 0;
  /// A strip along the top of the screen, as a share of the layouts' width, that lies outside its frame and in which it
  /// draws on beyond it: a HUD stands there, and what the camera keeps in view stays clear of it.
  float drawAbove = 0;
  /// Off for a camera that `main` should pass over.
  bool isMain = true;

  static constexpr auto fields() {
    return Fields{FIELD(size),     FIELD(background), FIELD(depth),     FIELD(layers),
                  FIELD(viewport), FIELD(clearBelow), FIELD(drawAbove), FIELD(isMain)};
  }

  ~Camera() override;

  /// The shown main camera that draws last; absent if there is none.
  static Ref<Camera> main();
  /// The shown cameras in the order in which they draw.
  static std::vector<Camera*> shown();

  /// Width over height.
  float aspect() const;
  /// The part of the world in its frame.
  Rect view() const;
  /// The pixels of its frame.
  Rect screenArea() const;
  /// The pixels that it fills: its frame and the strip above it.
  Rect drawnArea() const;
  Affine worldToScreen() const;

  Vec2 worldToScreen(Vec2 point) const { return worldToScreen().apply(point); }
  Vec2 screenToWorld(Vec2 point) const { return worldToScreen().inverse().apply(point); }
  Vec2 worldToViewport(Vec2 point) const;
  Vec2 viewportToWorld(Vec2 point) const;

protected:
  void onEnable() override;
  void onDisable() override;
};

} // namespace brixo
