#pragma once

#include "game/pvp/projectiles/PVPProjectile.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Hits at once. It is the only projectile that may be given no target.
class PVPLightningStrike : public PVPProjectile {
public:
  void Active(Ref<PVPTroop> enemy, DamageInfo info) override;
};

} // namespace brixo::ZAV::PVP
