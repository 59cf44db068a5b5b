#pragma once

#include <functional>
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brixo::ZAV::PVP {

/// The mode's camera rig. The player pans and zooms it, unless a part of the mode has locked it to steer it itself.
class PVPCameraController : public Component {
public:
  /// The view stays within this far of the origin.
  static constexpr float limitX = 50, limitY = 50;

  bool lockControl = false;

  static constexpr auto fields() {
    return Fields{FIELD(mainCamera), FIELD(zoomSpeed), FIELD(dragSpeed), FIELD(maxZoom), FIELD(minZoom)};
  }

  void LockCamera(bool status) { lockControl = status; }
  /// The view's width and height.
  Vec2 GetCameraSize() const;
  void SetOrthoSize(float size, float duration, std::function<void()> onComplete = {});
  /// Fits an area into the screen.
  void SetOrthoCameraSize(float width, float height, float duration = 0);
  void SetOrthoSizeRelativeScreen(float size, float /*duration*/) {
    SetOrthoCameraSize(2 * size * 720 / 1280, 2 * size);
  }
  void SetFollow(Vec3 point, bool lock);
  /// Gives the camera back to the player, at its usual size.
  void UnFollow();
  /// The size at which a whole base shows.
  void fitBase() { SetOrthoCameraSize(28.125f, 50); }
  /// Goes closer, to a grid or to the fight.
  void frameField(const Node& anchor, bool lock);

  Vec2 ScreenToWorldPoint(Vec2 point) const { return mainCamera->screenToWorld(point); }
  Vec2 worldPointer() const;
  /// Where the pointer went down in this frame, unless a screen took the press.
  std::optional<Vec2> worldPress() const;

private:
  void onUpdate() override;
  void zoom();
  void pan();
  void keepInside();

  Ref<Camera> mainCamera;
  float zoomSpeed = 10, dragSpeed = 10;
  float maxZoom = 30, minZoom = 10;
  /// The point of the world that the pointer holds.
  std::optional<Vec2> previousPosition;
  Tween orthoTween, moveTween;
};

} // namespace brixo::ZAV::PVP
