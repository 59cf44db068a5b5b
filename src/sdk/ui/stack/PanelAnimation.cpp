/*
 * Plays a clip by tweening a share from 0 to 1 and turning it into a scale for the node and an
 * alpha for its Group. Starting a clip or going to rest stops the tween that was running.
 */
#include "sdk/ui/stack/PanelAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Register.h"
#include "engine/ui/Group.h"

namespace brixo {

REGISTER_COMPONENT(PanelAnimation);
REGISTER_TABLE("tables/PanelClips/", PanelClip);

void PanelAnimation::play(const PanelClip& clip) {
  const auto poseAt = [this, clip](float share) {
    pose(std::lerp(clip.scaleFrom, clip.scaleTo, share), std::lerp(clip.alphaFrom, clip.alphaTo, share));
  };
  playing_.stop();
  // Takes the first pose at once instead of leaving the old one until the tween's first step.
  poseAt(0);
  playing_ = tween::value(this, 0.f, 1, clip.length, poseAt).ease(clip.ease).unscaled();
}

void PanelAnimation::rest() {
  playing_.stop();
  pose(1, 1);
}

void PanelAnimation::pose(float scale, float alpha) {
  node().setLocalScale(scale);
  if (const auto group = node().find<Group>()) group->alpha = std::clamp(alpha, 0.f, 1.f);
}

} // namespace brixo
