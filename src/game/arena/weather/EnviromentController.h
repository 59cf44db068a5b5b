#pragma once

#include "game/arena/weather/EnviromentObject.h"
#include "game/arena/weather/WetherType.h"
#include "game/common/Singleton.h"

namespace brixo::ZAV {

class CameraController;
class MeteorStorm;
class ThunderStorm;

/// The weather of the map: its music, its light, its storm, and the particles that travel with the camera.
class EnviromentController : public Singleton<EnviromentController> {
public:
  WetherType currentWeather = WetherType::NORMAL;

  static constexpr auto fields() {
    return Fields{FIELD(enviromentObjects), FIELD(rainObj),    FIELD(windObj),
                  FIELD(leafObj),           FIELD(thunderObj), FIELD(meteorStormObj)};
  }

  void Initialize(CameraController& camera);
  void SetDataLevel(std::vector<Ref<EnviromentObject>> scenery) { enviromentObjects = std::move(scenery); }
  void SetWeather(WetherType wetherType);
  void LightningFlash();

private:
  void onUpdate() override;
  void startRain();
  void startFairWeather();
  void light(float alpha);

  /// The scenery's opacity between flashes.
  float intensity = 1;
  std::vector<Ref<EnviromentObject>> enviromentObjects;
  Ref<CameraController> cameraController;
  Ref<Node> rainObj, windObj, leafObj;
  Ref<ThunderStorm> thunderObj;
  Ref<MeteorStorm> meteorStormObj;
};

} // namespace brixo::ZAV
