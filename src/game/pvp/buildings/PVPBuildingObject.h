#pragma once

#include <vector>

#include "base/Color.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace brixo::ZAV::PVP {

class PVPBuilding;

/// The model of a building at one level.
class PVPBuildingObject : public Component {
public:
  /// Where its troops come out.
  Ref<Node> spawnPosition;
  Ref<Node> flames;
  Ref<Particles> upgradeFx;

  static constexpr auto fields() {
    return Fields{FIELD(building), FIELD(buildingDisplay), FIELD(spawnPosition),
                  FIELD(flames),   FIELD(upgradeFx),       FIELD(colorParts)};
  }

  void Initialize(PVPBuilding& owner);
  void SetColor(Color color);
  /// Bursts, and springs up from the ground.
  void playUpgrade();

private:
  Ref<PVPBuilding> building;
  Ref<Node> buildingDisplay;
  std::vector<Ref<Sprite>> colorParts;
};

} // namespace brixo::ZAV::PVP
