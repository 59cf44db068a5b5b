#pragma once

#include "engine/ui/Widget.h"

namespace brixo {

/// Idle movement that catches the eye. It runs on unscaled time and changes only how its node is drawn, so it
/// disturbs neither presses nor tweens.
class Flourish : public Widget {
public:
  /// Degrees a second, counter-clockwise.
  float spin = 0;
  /// How much it swells, as a share of its size.
  float throb = 0;
  /// How far it rocks, in degrees.
  float rock = 0;
  /// How far it drifts to and fro.
  Vec2 sway;
  /// The seconds of one throb, rock or sway.
  float period = 1.2f;
  /// The seconds in which it springs to its size when it is shown.
  float popIn = 0;

  static constexpr auto fields() {
    return Fields{FIELD(spin), FIELD(throb), FIELD(rock), FIELD(sway), FIELD(period), FIELD(popIn)};
  }

  void affect(Surroundings& around) const override;

protected:
  void onEnable() override { age_ = 0; }
  void onUpdate() override;

private:
  float age_ = 0;
};

} // namespace brixo
