#pragma once

#include "base/Fields.h"
#include "base/Numbers.h"

namespace brixo::ZAV::PVP {

struct TroopStats {
  static constexpr auto fields() {
    return Fields{FIELD(health), FIELD(damage), FIELD(attackRange), FIELD(attackSpeed)};
  }

  int health = 0, currentHealth = 0, damage = 0;
  /// Between the centres of two troops.
  float attackRange = 1;
  /// The seconds from one attack to the next.
  float attackSpeed = 1;

  void ResetStats() { currentHealth = health; }
  int power() const {
    return health + 5 * damage + truncateToInt(static_cast<float>(5 * damage) / attackSpeed) +
           truncateToInt(10 * attackRange);
  }
};

struct DamageInfo {
  int damage = 0;
  /// The attacker's.
  int teamID = 0;
};

} // namespace brixo::ZAV::PVP
