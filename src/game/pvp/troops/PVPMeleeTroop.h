#pragma once

#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "game/pvp/troops/PVPTroop.h"

namespace brixo::ZAV::PVP {

struct MoveSet {
  static constexpr auto fields() { return Fields{FIELD(attackAnimation), FIELD(hitTime)}; }

  std::string attackAnimation;
  /// The hits of the clip, which share the damage.
  int hitTime = 1;
};

/// Strikes with one of its moves, chosen at random.
class PVPMeleeTroop : public PVPTroop {
public:
  static constexpr auto fields() {
    return PVPTroop::fields() + Fields{FIELD(eventHit), FIELD(moveSets), FIELD(impactSounds)};
  }
  void checkFields() const override;

  void TriggerAttack(Ref<PVPTroop> enemy) override;

private:
  void OnEventAnimation(const std::string& name) override;

  std::string eventHit = "hit";
  std::vector<MoveSet> moveSets;
  const MoveSet* currentMoveSet = nullptr;
  Ref<PVPTroop> target;
  std::vector<Sound> impactSounds;
};

} // namespace brixo::ZAV::PVP
