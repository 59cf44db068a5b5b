/*
 * Declares an ObjAction whose Action plays one animation and one particle effect, both held as
 * references listed in fields().
 */
#pragma once

#include "engine/animation/Puppeteer.h"
#include "engine/render/Particles.h"
#include "game/tower/props/ObjAction.h"

namespace brixo::Treasure {

/// A trap that snaps shut.
class TSBearTrap : public ObjAction {
public:
  static constexpr auto fields() { return Fields{FIELD(anim), FIELD(fx)}; }

  void Action() override;

private:
  Ref<Puppeteer> anim;
  Ref<Particles> fx;
};

} // namespace brixo::Treasure
