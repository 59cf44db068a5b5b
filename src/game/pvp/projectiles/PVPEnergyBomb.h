#pragma once

#include "game/pvp/projectiles/ExplodingProjectile.h"

namespace brixo::ZAV::PVP {

/// Grows as it follows its target, and shares its damage among all that it then covers.
class PVPEnergyBomb : public ExplodingProjectile {
public:
  static constexpr auto fields() {
    return ExplodingProjectile::fields() + Fields{FIELD(speed), FIELD(sizeIncreaseSpeed), FIELD(radius)};
  }

private:
  void Move() override;

  float speed = 5, sizeIncreaseSpeed = 3, radius = 1;
};

} // namespace brixo::ZAV::PVP
