/*
 * Active grows the warning for a second, Strike then turns the harmful area on, and Deactive ends
 * it 0.2 seconds later. Initialize ends in Deactive too, so a new strike starts hidden and
 * harmless.
 */
#include "game/arena/hazard/ThunderStrike.h"

#include "engine/content/Register.h"
#include "engine/tween/Tween.h"
#include "game/arena/hazard/Contact.h"
#include "game/arena/weather/EnviromentController.h"
#include "game/common/AudioManager.h"
#include "game/common/Countdown.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(ThunderStrike);

void ThunderStrike::Initialize() {
  contact = hurtOnContact(*triggerCollider, {.damage = 15, .damageType = DamageType::PERCENTAGE});
  Deactive();
}

void ThunderStrike::Active() {
  node().show();
  warning->setLocalScale(0);
  tween::scale(warning, 1, 1).then(this, [this] { Strike(); });
}

void ThunderStrike::Strike() {
  playSound("ThunderStrike", 0.5f);
  lightningStrike->play();
  EnviromentController::Instance()->LightningFlash();
  triggerCollider->setEnabled(true);
  warning->setLocalScale(0);
  startRoutine(countDown(0.2f, [this] { Deactive(); }));
}

// The storm also calls this when it is disabled, perhaps while the warning still grows, so the
// tween is stopped as well.
void ThunderStrike::Deactive() {
  tween::stopAll(warning);
  triggerCollider->setEnabled(false);
  node().hide();
}

} // namespace brixo::ZAV
