/*
 * Sizes the view and moves the camera, with offset as the resting place that pans and following
 * refer to.
 */
#include "game/tower/TowerCamera.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(TowerCamera);

void TowerCamera::SetOrthoCameraSize(Vec2 size, float duration) {
  // The tighter side decides: 4.5 by 8 at an aspect of 0.5 needs a height of 9, hence a size of
  // 4.5.
  SetOrthoSize(std::max(size.y, size.x / mainCamera->aspect()) / 2, duration);
}

void TowerCamera::SetOrthoSize(float size, float duration) {
  // Keeps the view's lower edge at -1.5 when at rest: size 4 puts the camera at 2.5.
  offset.y = size - 1.5f;
  orthoTween.stop();
  if (duration == 0) {
    mainCamera->size = size;
  } else {
    orthoTween = tween::member(mainCamera, mainCamera->size, size, duration);
  }
}

void TowerCamera::ResetCamera() {
  cameraTween.finish();
  tween::stopAll(node());
  node().setPosition(offset);
}

void TowerCamera::MoveTo(float x, float y, float time, std::function<void()> onComplete) {
  cameraTween = tween::move(node(), offset + Vec3{x, y}, time).ease(Ease::Linear).then(this, std::move(onComplete));
}

void TowerCamera::FollowTarget(Vec3 pos, Vec3 _offset) {
  Vec3 goal = pos + _offset;
  goal.y = std::max(goal.y, offset.y);
  node().setPosition(smoothDamp(node().position(), goal, velocity, 0.1f, frameTime()));
}

} // namespace brixo::Treasure
