#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/pvp/troops/PVPPatinCombatState.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

/// A raider that goes for the enemy's rear, and makes its attacks in turn.
class PVPPatinTroop : public PVPTroop {
public:
  static constexpr auto fields() {
    return PVPTroop::fields() + Fields{FIELD(attackAnimations), FIELD(eventHit), FIELD(impact)};
  }
  void checkFields() const override;

  void StartFight() override;
  void TriggerAttack(Ref<PVPTroop> enemy) override;

private:
  void OnEventAnimation(const std::string& name) override;

  Ref<PVPTroop> target;
  PVPPatinCombatState newCombatState{*this};
  std::vector<std::string> attackAnimations;
  std::string eventHit = "hit";
  size_t indexAttack = 0;
  Sound impact;
};

} // namespace brixo::ZAV::PVP
