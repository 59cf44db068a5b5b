/*
 * Keeps a shot's target between the attack that starts the clip and the clip event that releases
 * the projectile.
 */
#pragma once

#include <string>

#include "engine/audio/Sound.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

class PVPProjectile;

/// Shoots one projectile at its target.
class PVPRangerTroop : public PVPTroop {
public:
  static constexpr auto fields() {
    return PVPTroop::fields() + Fields{FIELD(shootEvent), FIELD(shootArrow), FIELD(firePoint),
                                       FIELD(projectileTemplate), FIELD(attackSound)};
  }
  void checkFields() const override;

  void TriggerAttack(Ref<PVPTroop> enemy) override;

private:
  void OnEventAnimation(const std::string& name) override;

  // The clip must raise this event before the next attack is due, which checkFields verifies.
  std::string shootEvent = "hit", shootArrow;
  Ref<Node> firePoint;
  Ref<PVPProjectile> projectileTemplate;
  // Replaced by each attack; while it is null, events are ignored.
  Ref<PVPTroop> target;
  Sound attackSound;
};

} // namespace brixo::ZAV::PVP
