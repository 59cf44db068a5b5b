#pragma once

#include "engine/scene/Component.h"
#include "game/pvp/troops/TroopStats.h"

namespace brixo::ZAV::PVP {

class PVPTroop;

/// Carries a troop's damage to its target, and then removes itself.
class PVPProjectile : public Component {
public:
  virtual void Active(Ref<PVPTroop> enemy, DamageInfo info);
  /// Destroys it after so many seconds.
  void Deactive(float seconds);

protected:
  /// One frame of the flight. The target exists.
  virtual void Move() {}
  /// Moves in the plane, and answers whether it has arrived.
  bool flyTowards(Vec2 point, float speed);
  void hitTarget();

  Ref<PVPTroop> target;
  /// It needs its target, and goes when the target does.
  bool isActive = false;
  DamageInfo damageInfo;

private:
  void onUpdate() override;
};

} // namespace brixo::ZAV::PVP
