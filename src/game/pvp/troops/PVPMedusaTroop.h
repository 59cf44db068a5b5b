#pragma once

#include <string>

#include "engine/audio/Sound.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

class PVPProjectile;

/// Shares its damage among all living enemies, with a projectile for each.
class PVPMedusaTroop : public PVPTroop {
public:
  static constexpr auto fields() {
    return PVPTroop::fields() + Fields{FIELD(projectileTemplate), FIELD(attackAnimation), FIELD(magicSound)};
  }
  void checkFields() const override;

  void TriggerAttack(Ref<PVPTroop> enemy) override;

private:
  Ref<PVPProjectile> projectileTemplate;
  std::string attackAnimation;
  Sound magicSound;
};

} // namespace brixo::ZAV::PVP
