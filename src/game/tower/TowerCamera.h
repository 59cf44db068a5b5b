#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/common/Singleton.h"

namespace brixo::Treasure {

/// Frames the towers on every shape of screen, with the ground at the bottom, and pans along them.
class TowerCamera : public Singleton<TowerCamera> {
public:
  Ref<Camera> mainCamera;
  /// Where it rests; pans count from here. Its height follows the size.
  Vec3 offset{0, 2.5f, -10};

  static constexpr auto fields() { return Fields{FIELD(mainCamera), FIELD(offset)}; }

  /// Fits a rectangle of the world into the screen.
  void SetOrthoCameraSize(Vec2 size, float duration);
  void SetDefaultSize() { SetOrthoCameraSize({4.5f, 8}, 0); }
  /// `size` is half the height of the view.
  void SetOrthoSize(float size, float duration);
  /// Completes the last pan, drops any other, and goes back to rest.
  void ResetCamera();
  void MoveTo(float x, float y, float time, std::function<void()> onComplete = {});
  void MoveToX(float x, float time, std::function<void()> onComplete = {}) {
    MoveTo(x, 0, time, std::move(onComplete));
  }
  /// One frame's step after a moving thing, never below the height of rest.
  void FollowTarget(Vec3 pos, Vec3 _offset);

private:
  Tween cameraTween, orthoTween;
  Vec3 velocity;
};

} // namespace brixo::Treasure
