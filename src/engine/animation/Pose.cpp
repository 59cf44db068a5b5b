/*
 * Resets poses to rest and mixes one into another; both poses must belong to the same rig.
 */
#include "engine/animation/Pose.h"

#include <cmath>

namespace brixo {

void Pose::rest(size_t boneCount, const std::vector<PartPose>& restingParts) {
  bones.assign(boneCount, {});
  parts = restingParts;
  partsAtRest = &restingParts;
}

void Pose::blendTowards(const Pose& other, float share) {
  for (size_t i = 0; i < bones.size(); ++i) {
    for (auto property : {&BonePose::x, &BonePose::y, &BonePose::scaleX, &BonePose::scaleY}) {
      bones[i].*property += (other.bones[i].*property - bones[i].*property) * share;
    }
    // Turns the shorter way round: from 350 to 10 is +20, so half the way gives 360, not 180.
    bones[i].turn += std::remainder(other.bones[i].turn - bones[i].turn, 360.0f) * share;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i].alpha += (other.parts[i].alpha - parts[i].alpha) * share;
    // Pictures cannot be mixed, so they switch past the middle.
    if (share > 0.5f) parts[i].picture = other.parts[i].picture;
  }
}

} // namespace brixo
