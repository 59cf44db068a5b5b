#pragma once

#include "game/arena/hazard/FlowerProjectile.h"
#include "game/arena/hazard/MapObject.h"
#include "game/arena/team/Controller.h"

namespace brixo::ZAV {

/// Spits at the first team in its reach, for as long as it is on screen.
class EaterFlower : public MapObject {
public:
  static constexpr auto fields() {
    return Fields{FIELD(projectile), FIELD(firePoint), FIELD(head), FIELD(range), FIELD(targets)};
  }

  void Initialize(LevelController& levelController) override;

private:
  void onUpdate() override;
  /// Zero when nobody is in reach.
  Vec2 aim() const;
  void fire(Vec2 direction);

  /// Until the next shot.
  float fireRate = 0.5f;
  Ref<FlowerProjectile> projectile;
  Ref<Node> firePoint;
  /// Turns to its victim and recoils.
  Ref<Node> head;
  float range = 15;
  Teams targets;
  Subscription matchStarted;
};

} // namespace brixo::ZAV
