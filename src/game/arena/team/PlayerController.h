#pragma once

#include "engine/ui/Joystick.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

/// The team that the joystick steers. It lives as long as the game scene, and its fall decides the match.
class PlayerController : public Controller {
public:
  /// After a revive no hazard hurts the team for so long, counted in play: it comes back where it fell, often in the
  /// reach of what felled it, and needs the time to walk out.
  static constexpr float reviveGrace = 3;

  static constexpr auto fields() { return Controller::fields() + Fields{FIELD(joystick)}; }

  void Initialize(int id) override;
  /// Empties the team for the menu.
  void OnLobby();
  void SetMapBound(const Rect& bounds) { mapBound = bounds; }
  void AddAlly(Character& newCharacter, bool addPower) override;
  void OnDead() override;
  void TakeDamage(const DamageInfo& damageInfo) override;

  /// The reward of the break: three tenths more power.
  void Evolution();
  /// The reward of the second chance: back with twice the power.
  void Revive();

private:
  void UpdateLogic() override;
  void zoomToStrongest();

  Ref<Joystick> joystick;
  float graceLeft = 0;
};

} // namespace brixo::ZAV
