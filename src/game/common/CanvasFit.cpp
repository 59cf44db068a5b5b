/*
 * Sets a canvas's match to 1 on an iPad and to 0 elsewhere, and repeats this at each update.
 */
#include "game/common/CanvasFit.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/SdkUtil.h"

namespace brixo {

REGISTER_COMPONENT(CanvasFit);

void CanvasFit::keep(Canvas& canvas) {
  // An existing keeper is reused, so repeated calls do not pile up components.
  Ref<CanvasFit> keeper = canvas.node().find<CanvasFit>();
  if (!keeper) keeper = canvas.node().add<CanvasFit>();
  keeper->fit();
}

void CanvasFit::fit() const { node().get<Canvas>().match = SdkUtil::isiPad() ? 1 : 0; }

} // namespace brixo
