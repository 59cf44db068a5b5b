#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brixo {

/// A way for a popup or a screen to come or go: a file of tables/PanelClips/.
struct PanelClip {
  static constexpr auto fields() {
    return Fields{FIELD(length), FIELD(ease), FIELD(scaleFrom), FIELD(scaleTo), FIELD(alphaFrom), FIELD(alphaTo)};
  }

  float length = 0;
  Ease ease = Ease::Linear;
  float scaleFrom = 1, scaleTo = 1, alphaFrom = 1, alphaTo = 1;
};

/// Plays clips on its node, and on the node's Group if it has one. They also run in a frozen game.
class PanelAnimation : public Component {
public:
  void play(const PanelClip& clip);
  /// Stops, at full size and strength.
  void rest();

private:
  void pose(float scale, float alpha);

  Tween playing_;
};

} // namespace brixo
