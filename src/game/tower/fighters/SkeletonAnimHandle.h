#pragma once

#include <string_view>

#include "game/common/AnimationHandle.h"

namespace brixo {

/// The tower's clip player. Here `isLast` takes a clip off its track when it ends, and without it the clip holds.
class SkeletonAnimHandle : public AnimationHandle {
public:
  static constexpr int loopTrack = 1, moveTrack = 2;

  static constexpr auto fields() { return Fields{FIELD(skeletonAnimation)}; }

  /// A clip that the rig lacks is reported, and empties the track.
  void PlayAnimationByName(std::string_view stateName, float mixDuration, int layer, bool isLoop, bool isLast,
                           float timeScale);
  void PlayAnimation(const Clip* animation, float mixDuration, int layer, bool isLoop, bool isLast);
  void AddAnimation(std::string_view stateName, float mixDuration, int layer, float delay);

  void loop(std::string_view clip) { PlayAnimationByName(clip, usualMix, loopTrack, true, false, 1); }
  /// Over the loop, which shows again afterwards.
  void playOnce(std::string_view clip) { PlayAnimationByName(clip, usualMix, moveTrack, false, true, 1); }
  void playAndHold(std::string_view clip, int track) { PlayAnimationByName(clip, usualMix, track, false, false, 1); }
  /// 0 for a clip that the rig lacks.
  float lengthOf(std::string_view clip) const;

private:
  static constexpr float usualMix = 0.1f;
};

} // namespace brixo
