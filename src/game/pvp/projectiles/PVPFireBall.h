#pragma once

#include "game/pvp/projectiles/ExplodingProjectile.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Arcs over to where its target stood, and does its full damage to all who are near.
class PVPFireBall : public ExplodingProjectile {
public:
  static constexpr auto fields() {
    return ExplodingProjectile::fields() + Fields{FIELD(speed), FIELD(radiusExplosion)};
  }

  void Active(Ref<PVPTroop> enemy, DamageInfo info) override;

private:
  Routine fly(Vec2 origin, Vec2 targetPosition);

  float speed = 10, radiusExplosion = 1;
};

} // namespace brixo::ZAV::PVP
