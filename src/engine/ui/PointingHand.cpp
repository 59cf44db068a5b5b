/*
 * Flips its node about the horizontal axis through its origin when its area on screen starts below
 * the floor, which the canvas scale turns into screen units.
 */
#include "engine/ui/PointingHand.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"

namespace brixo {

REGISTER_COMPONENT(PointingHand);

void PointingHand::affect(Surroundings& around) const {
  const Ref<Canvas> canvas = Canvas::around(node());
  if (!canvas || around.toScreen.apply(area()).y >= floor * canvas->scale()) return;
  const Affine over = Affine::scaled(Vec2{1, -1});
  around.toScreen = around.toScreen * over;
  around.drawnAt = around.drawnAt * over;
}

} // namespace brixo
