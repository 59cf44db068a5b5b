/*
 * Switches the arena between rain and fair weather. SetWeather first hides what either may have
 * shown, then one of the two start methods shows its own parts and sets the intensity, which is
 * finally written to the scenery. Rain and wind are placed anew at each update, once Initialize
 * has supplied the camera.
 */
#include "game/arena/weather/EnviromentController.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "game/arena/CameraController.h"
#include "game/arena/hazard/MeteorStorm.h"
#include "game/arena/hazard/ThunderStorm.h"
#include "game/common/AudioManager.h"
#include "game/common/DataManager.h"
#include "game/common/GameFlow.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(EnviromentController);

void EnviromentController::Initialize(CameraController& camera) {
  cameraController = camera;
  // Now, and not in the middle of the first stormy match.
  thunderObj->Initialize();
  meteorStormObj->Initialize();
}

void EnviromentController::SetWeather(WetherType wetherType) {
  currentWeather = wetherType;
  // A flash still under way would go on writing its opacity over that of the new weather.
  tween::stopAll(this);
  rainObj->hide();
  windObj->hide();
  thunderObj->node().hide();
  meteorStormObj->node().hide();
  // Has to come before the call to light below, since both branches set the intensity that it
  // applies.
  wetherType == WetherType::RAIN ? startRain() : startFairWeather();
  leafObj->show();
  light(intensity);
}

void EnviromentController::startRain() {
  // The campaign's tune plays on under the rain; in survival the rain is all there is.
  if (GameFlow::gameMode == GameMode::CAMPAIGN) AudioManager::Instance()->PlayMusic("BGM3");
  AudioManager::Instance()->PlayMusic("RainAmbient");
  rainObj->show();
  windObj->show();
  thunderObj->node().show();
  thunderObj->ResetStorm();
  intensity = 0.6f;
}

void EnviromentController::startFairWeather() {
  // Meteors need more than two survival wins, and then a draw below 40. Until the third win no
  // number is drawn.
  if (DataManager::SurvivalWinCount() > 2 && rng().range(0, 100) < 40) meteorStormObj->node().show();
  intensity = 1;
  AudioManager::Instance()->PlayMusic("BGM3");
}

void EnviromentController::LightningFlash() {
  const auto setLight = [this](float alpha) { light(alpha); };
  tween::value(this, intensity, 1.f, 0.1f, setLight);
  // Starts 0.01 s after the 0.1 s rise has ended, so the two tweens never write together. In rain
  // the opacity runs from 0.6 to 1 and back.
  tween::value(this, 1.f, intensity, 0.1f, setLight).delay(0.11f);
}

void EnviromentController::light(float alpha) {
  for (const auto& scenery : enviromentObjects) {
    // Replaces the whole colour and not just its alpha, so a tint set elsewhere on the sprite is
    // lost.
    if (scenery) scenery->spriteRenderer().color = palette::white.withAlpha(alpha);
  }
}

void EnviromentController::onUpdate() {
  if (!cameraController) return;
  const Vec3 eye = cameraController->node().position();
  const Rect view = cameraController->GetBounds();
  rainObj->setPosition({eye.x, view.top(), eye.z});
  windObj->setPosition({view.max() * (4.f / 3), eye.z + 5});
}

} // namespace brixo::ZAV
