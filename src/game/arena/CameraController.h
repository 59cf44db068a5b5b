#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/common/Singleton.h"

namespace brixo::ZAV {

/// The arena's camera. It follows the player within the map's limits, and tells the rest what is on screen.
class CameraController : public Singleton<CameraController> {
public:
  Ref<Camera> mainCamera;

  static constexpr auto fields() {
    return Fields{FIELD(mainCamera), FIELD(offset), FIELD(targetFollow), FIELD(stopFollowing)};
  }

  void Initialize();
  /// Until a zoom ends, `GetBounds` keeps the old size.
  void SetOrthoSize(float size, float duration);
  /// Over the player, for a map that has just been built.
  void ResetCamera();
  /// Over the middle of the demo arena, with the frame that the scene gives it.
  void MenuCamera();
  void SetLimitCamera(const Rect& map) { limits = map; }

  Rect GetBounds() const { return Rect::around(node().position().xy(), sizeCamera()); }
  bool CheckVisibleOnCamera(Vec2 position) const { return GetBounds().contains(position); }
  bool CheckVisibleOnCamera(const Rect& box) const { return GetBounds().overlaps(box); }

  /// Where a view of that size goes when it wants to be centred on `desired`.
  static Vec2 keepWithin(const Rect& limits, Vec2 desired, Vec2 viewSize);

  /// Ends the frame below a row of the interface whose lowest edge lies `depth` pixels under the top of the screen,
  /// so that a team stopped at a map's top edge stands clear of the row with its number. The world goes on under it.
  void KeepClearOf(float depth);
  /// The strip above the frame for such a row, as a share of the layouts' width (`Display::layoutWidth`).
  static float stripAbove(float depth, float layoutWidth);
  /// How far a team's number reaches above the frame when the team stands at its top, against the layouts' width.
  static constexpr float numberRoom = 0.1f;

private:
  void onLateUpdate() override;
  void jumpTo(Vec3 focus, float size);
  Vec2 sizeCamera() const { return Vec2{mainCamera->aspect(), 1} * 2 * settledSize; }

  Vec3 offset{0, 1, -10};
  Ref<Node> targetFollow;
  bool stopFollowing = false;
  Rect limits;
  /// The strip above the frame that the scene gives it, which a screen over the world may change.
  float stripAbove_ = 0;
  /// The camera's size when the last zoom ended.
  float settledSize = 0;
  Vec3 velocity;
  Tween orthoTween;
};

} // namespace brixo::ZAV
