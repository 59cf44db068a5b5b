/*
 * Plays clips by name or by pointer on the tracks of the rig, turning this class's `isLast` into
 * the opposite flag that AnimationHandle takes.
 */
#include "game/tower/fighters/SkeletonAnimHandle.h"

#include "base/Log.h"
#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(SkeletonAnimHandle);

void SkeletonAnimHandle::PlayAnimationByName(std::string_view stateName, float mixDuration, int layer, bool isLoop,
                                             bool isLast, float timeScale) {
  // An empty name is a valid request to empty the track, so only a name that finds no clip is
  // logged.
  if (!stateName.empty() && !GetAnimation(stateName)) {
    logError("{} has no clip \"{}\"", node().path(), stateName);
    stateName = "";
  }
  // playOnce() passes isLast as true, so the base receives false; playAndHold() gives the reverse.
  AnimationHandle::PlayAnimation(stateName, mixDuration, layer, isLoop, !isLast, timeScale);
}

void SkeletonAnimHandle::PlayAnimation(const Clip* animation, float mixDuration, int layer, bool isLoop, bool isLast) {
  AnimationHandle::PlayAnimation(animation, mixDuration, layer, isLoop, !isLast);
}

void SkeletonAnimHandle::AddAnimation(std::string_view stateName, float mixDuration, int layer, float delay) {
  skeletonAnimation->queue(layer, stateName, {.mix = mixDuration, .delay = delay});
}

float SkeletonAnimHandle::lengthOf(std::string_view clip) const {
  const Clip* found = GetAnimation(clip);
  return found ? found->length : 0;
}

} // namespace brixo
