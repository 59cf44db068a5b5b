#pragma once

#include "game/arena/hazard/MapObject.h"
#include "game/arena/level/AISpawner.h"
#include "game/arena/level/CharacterSpawner.h"
#include "game/arena/weather/EnviromentObject.h"

namespace brixo::ZAV {

/// A template that carries the things a map is made of. They are found below its node, in the order of its file.
class MapParts : public Component {
public:
  std::vector<Ref<CharacterSpawner>> characterPoints;
  std::vector<Ref<AISpawner>> aiSpawners;
  /// The first is the sample of the wall.
  std::vector<Ref<EnviromentObject>> enviromentObjects;
  std::vector<Ref<MapObject>> mapObjects;

  static constexpr auto fields() {
    return Fields{FIELD(characterPoints), FIELD(aiSpawners), FIELD(enviromentObjects), FIELD(mapObjects)};
  }

  void checkFields() const override;

protected:
  void onCreate() override { findParts(); }
  void findParts();
};

} // namespace brixo::ZAV
