#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace brixo::ZAV {

/// A flower's seed. It flies straight for three seconds, and takes one point from the first team it meets.
class FlowerProjectile : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(speed)}; }

  void Active(Vec2 heading);
  void Deactive();

private:
  void onUpdate() override;

  bool isActive = false;
  Vec2 direction;
  float speed = 5;
  float timer = 0;
  Subscription contact;
};

} // namespace brixo::ZAV
