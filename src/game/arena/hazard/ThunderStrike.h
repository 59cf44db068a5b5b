#pragma once

#include "engine/physics/Area.h"
#include "engine/render/Particles.h"

namespace brixo::ZAV {

/// A mark on the ground that grows for a second, and the lightning that then hits it.
class ThunderStrike : public Component {
public:
  static constexpr auto fields() { return Fields{FIELD(warning), FIELD(lightningStrike), FIELD(triggerCollider)}; }

  void Initialize();
  void Active();
  void Strike();
  void Deactive();

private:
  Ref<Node> warning;
  Ref<Particles> lightningStrike;
  Ref<Area> triggerCollider;
  Subscription contact;
};

} // namespace brixo::ZAV
