/*
 * Plays clips on the numbered tracks of one figure and remembers names per track, so that asking
 * for the same loop every frame does not restart it. Initialize has to run first, as it finds the
 * figure that the other methods use. The overloads that take a clip pass on its name.
 */
#include "game/common/AnimationHandle.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(AnimationHandle);

void AnimationHandle::Initialize() {
  skeletonAnimation = node().findBelow<Figure>(Among::All);
  AnimationHandle::ResetAnimator();
}

void AnimationHandle::ResetAnimator() {
  // Names and tracks are cleared together. A name left behind would make the next request for that
  // loop look already met.
  layerAnimator.clear();
  skeletonAnimation->clearTracks();
}

void AnimationHandle::PlayAnimation(std::string_view stateName, float mixDuration, int layer, bool isLoop, bool isLast,
                                    float timeScale) {
  if (stateName.empty()) {
    if (isLoop) layerAnimator[layer].clear();
    return skeletonAnimation->fadeOut(layer);
  }
  const auto known = layerAnimator.find(layer);
  if (isLoop && known != layerAnimator.end() && known->second == stateName) return;
  // A one-shot replaces the name only where a loop was once recorded. After a looping "run" and a
  // single "attack" the record says "attack", so the next "run" starts again.
  if (isLoop || known != layerAnimator.end()) layerAnimator[layer] = stateName;
  const float length =
      skeletonAnimation->play(layer, stateName, {.loop = isLoop, .mix = mixDuration, .speed = timeScale});
  if (!isLoop && !isLast) AddEmptyAnimation(layer, 0, length);
}

void AnimationHandle::PlayAnimation(const Clip* animation, float mixDuration, int layer, bool isLoop, bool isLast) {
  if (animation) return PlayAnimation(animation->name, mixDuration, layer, isLoop, isLast);
  // The loop flag here only says whether there is a record to clear, so a track that never looped
  // does not gain one.
  PlayAnimation("", 0, layer, layerAnimator.contains(layer));
}

void AnimationHandle::AddAnimation(std::string_view stateName, int layer, bool isLoop, float delay) {
  skeletonAnimation->queue(layer, stateName, {.loop = isLoop, .delay = delay});
}

void AnimationHandle::AddAnimation(const Clip& animation, int layer, bool isLoop, float delay) {
  AddAnimation(animation.name, layer, isLoop, delay);
}

void AnimationHandle::AddEmptyAnimation(int layer, float mixDuration, float delay) {
  skeletonAnimation->queueFadeOut(layer, mixDuration, delay);
}

const Clip* AnimationHandle::GetAnimation(std::string_view animationName) const {
  return skeletonAnimation->rig->findClip(animationName);
}

} // namespace brixo
