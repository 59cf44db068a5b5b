#pragma once

#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Flies to where its target stood, and hits it wherever it has gone since.
class PVPArrow : public PVPProjectile {
public:
  static constexpr auto fields() { return Fields{FIELD(speed)}; }

  void Active(Ref<PVPTroop> enemy, DamageInfo info) override;

private:
  void Move() override;
  void aim();

  float speed = 10;
  Vec2 targetPosition;
};

} // namespace brixo::ZAV::PVP
