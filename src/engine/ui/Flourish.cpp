/*
 * Turns its age into one transform, composed onto drawnAt, from a shared sine wave, a steady spin
 * and an opening pop.
 */
#include "engine/ui/Flourish.h"

#include <cmath>

#include "engine/content/Register.h"
#include "engine/tween/Ease.h"

namespace brixo {

REGISTER_COMPONENT(Flourish);

void Flourish::affect(Surroundings& around) const {
  const float wave = period > 0 ? std::sin(age_ / period * 2 * pi) : 0;
  // With popIn at 0 the age is never below it, so nothing divides by zero.
  const float grown = age_ < popIn ? std::lerp(0.6f, 1.f, eased(Ease::BackOut, age_ / popIn)) : 1;
  const float size = grown * (1 + throb * wave);
  around.drawnAt = around.drawnAt * Affine::placed(sway * wave, spin * age_ + rock * wave, {size, size});
}

void Flourish::onUpdate() { age_ += unscaledFrameTime(); }

} // namespace brixo
