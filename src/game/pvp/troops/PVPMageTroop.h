#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

class PVPLightningStrike;

/// Calls lightning down on the first three enemies of the list, wherever they stand.
class PVPMageTroop : public PVPTroop {
public:
  static constexpr auto fields() {
    return PVPTroop::fields() +
           Fields{FIELD(projectileTemplate), FIELD(attackAnimation), FIELD(eventHit), FIELD(lighningStrikeSound)};
  }
  void checkFields() const override;

  void TriggerAttack(Ref<PVPTroop> enemy) override;

private:
  void OnEventAnimation(const std::string& name) override;
  Routine callLightning();

  Ref<PVPLightningStrike> projectileTemplate;
  std::vector<std::string> attackAnimation;
  std::string eventHit = "hit";
  Sound lighningStrikeSound;
};

} // namespace brixo::ZAV::PVP
