#pragma once

#include "engine/render/Particles.h"
#include "game/tower/props/ObjAction.h"

namespace brixo::Treasure {

/// A trap that blows up.
class TSObjBomb : public ObjAction {
public:
  static constexpr auto fields() { return Fields{FIELD(explosion), FIELD(mesh)}; }

  void Action() override;

private:
  Ref<Particles> explosion;
  Ref<Node> mesh;
};

} // namespace brixo::Treasure
