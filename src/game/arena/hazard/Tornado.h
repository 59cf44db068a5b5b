#pragma once

#include "engine/render/Particles.h"
#include "game/common/AudioPlayer.h"

namespace brixo::ZAV {

/// Crosses the view every now and then, and wears down the teams in its way.
class Tornado : public Component {
public:
  static constexpr auto fields() {
    return Fields{FIELD(audioPlayer), FIELD(fx), FIELD(funnel), FIELD(size), FIELD(center), FIELD(speed)};
  }

private:
  void onUpdate() override;
  void setOut(const Rect& view);
  void dieDown();
  void travel();

  Ref<AudioPlayer> audioPlayer;
  Ref<Particles> fx;
  /// Grows when it sets out, and shrinks to nothing when it rests.
  Ref<Node> funnel;
  /// The box in which it hurts.
  Vec2 size, center;
  float speed = 5;
  Vec2 direction;
  bool isResting = true;
  float damageTimer = 0, stateTimer = 5;
};

} // namespace brixo::ZAV
