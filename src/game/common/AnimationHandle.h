#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Figure.h"

namespace brixo {

/// Plays clips on the figure on or below its node, and does not restart a loop that a track already has.
class AnimationHandle : public Component {
public:
  Ref<Figure> skeletonAnimation;

  virtual void Initialize();
  virtual void ResetAnimator();
  virtual void DeactiveCharacter() { node().hide(); }
  virtual void ActiveCharacter() { node().show(); }

  /// An empty name empties the track. A clip that neither loops nor `isLast` is taken off the track when it ends.
  void PlayAnimation(std::string_view stateName, float mixDuration, int layer, bool isLoop, bool isLast = false,
                     float timeScale = 1);
  void PlayAnimation(const Clip* animation, float mixDuration, int layer, bool isLoop, bool isLast = false);
  void AddAnimation(std::string_view stateName, int layer, bool isLoop, float delay);
  void AddAnimation(const Clip& animation, int layer, bool isLoop, float delay);
  void AddEmptyAnimation(int layer, float mixDuration, float delay);
  /// Null when the rig has no such clip.
  const Clip* GetAnimation(std::string_view animationName) const;

private:
  /// What was last asked for on each track that has ever been asked for a loop.
  std::map<int, std::string> layerAnimator;
};

} // namespace brixo
