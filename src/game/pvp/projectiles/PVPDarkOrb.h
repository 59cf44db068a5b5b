#pragma once

#include "game/pvp/projectiles/Heading.h"
#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Recoils, and then homes in. It turns through the depth of the screen, which keeps it from circling its target.
class PVPDarkOrb : public PVPProjectile {
public:
  static constexpr auto fields() { return Fields{FIELD(speed)}; }

  void Active(Ref<PVPTroop> enemy, DamageInfo info) override;

private:
  void Move() override;
  /// From the orb, in the plane.
  Vec2 toward(Vec3 point) const;

  float speed = 12, timer = 0;
  bool isHoming = false;
  Vec2 direction;
  Heading heading;
};

} // namespace brixo::ZAV::PVP
