#pragma once

#include <vector>

#include "engine/render/Picture.h"

namespace brixo {

/// How far a bone is from its rest.
struct BonePose {
  float x = 0, y = 0;
  float turn = 0;
  float scaleX = 1, scaleY = 1;
};

/// What a clip does to a part.
struct PartPose {
  float alpha = 1;
  const Picture* picture = nullptr; ///< Shown in place of the part's own.
};

/// One instant of a rig, by the indices of its bones and parts.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<PartPose> parts;
  const std::vector<PartPose>* partsAtRest = nullptr;

  /// Makes this the rest of a rig. `restingParts` must outlive it.
  void rest(size_t boneCount, const std::vector<PartPose>& restingParts);
  void rest() { rest(bones.size(), *partsAtRest); }
  void blendTowards(const Pose& other, float share);
};

} // namespace brixo
