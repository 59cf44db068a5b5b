/*
 * Alternates between a rest and a crossing of 15 seconds, both timed by stateTimer. Setting out
 * picks a start from the camera's view and aims once at its centre; the course then stays
 * straight, even if the camera moves. On its way it hurts what its box overlaps and fits its
 * volume to its distance.
 */
#include "game/arena/hazard/Tornado.h"

#include "base/Random.h"
#include "engine/content/Register.h"
#include "engine/physics/Physics.h"
#include "game/arena/CameraController.h"
#include "game/arena/hazard/Contact.h"

namespace brixo::ZAV {
namespace {

float nearAnEdge(float low, float high) {
  return rng().chance(0.5) ? rng().range(low, low / 2) : rng().range(high, high * 2);
}

} // namespace

REGISTER_COMPONENT(Tornado);

void Tornado::onUpdate() {
  stateTimer -= frameTime();
  const Rect view = CameraController::Instance()->GetBounds();
  if (isResting) {
    if (stateTimer > 0) return;
    setOut(view);
  }
  const float diagonal = view.size().length();
  const float gap = distance(view.centre(), node().position().xy());
  // Full volume at the centre of the view, half at half a diagonal away, none at a whole diagonal.
  audioPlayer->AdjustVolume(clamp01(std::abs(gap - diagonal) / diagonal));
  if (stateTimer <= 0) dieDown();
  travel();
}

void Tornado::setOut(const Rect& view) {
  isResting = false;
  stateTimer = 15;
  const Vec2 start{nearAnEdge(view.x, view.right()), nearAnEdge(view.y, view.top())};
  direction = (view.centre() - start).normalized();
  node().setPosition(start);
  fx->play();
  tween::scale(funnel, 1, 0.4f);
}

void Tornado::dieDown() {
  isResting = true;
  stateTimer = rng().range(5.f, 10.f);
  fx->stop();
  audioPlayer->AdjustVolume(0);
  tween::scale(funnel, 0, 0.4f);
}

void Tornado::travel() {
  node().moveBy(direction * speed * frameTime());
  damageTimer -= frameTime();
  if (damageTimer > 0) return;
  // Damage comes in ticks of 5 percent, at most two a second, whatever the frame rate.
  damageTimer = 0.5f;
  for (const auto& area : physics().overlapping(Shape::box(node().position().xy() + center, size))) {
    if (IDamage* victim = victimBehind(*area)) victim->TakeDamage({.damage = 5, .damageType = DamageType::PERCENTAGE});
  }
}

} // namespace brixo::ZAV
