#pragma once

#include "game/pvp/projectiles/PVPProjectile.h"

namespace brixo::ZAV::PVP {

/// A projectile that ends in a blast among the enemy.
class ExplodingProjectile : public PVPProjectile {
public:
  static constexpr auto fields() { return Fields{FIELD(explosionObj), FIELD(displayObj)}; }

protected:
  /// The just-dead count among those who share.
  enum class Damage { FullToEach, Shared };

  void Explode(float radius, Damage damage);

  Ref<Node> explosionObj, displayObj;
};

} // namespace brixo::ZAV::PVP
