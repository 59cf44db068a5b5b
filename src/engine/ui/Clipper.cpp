/*
 * Narrows the inherited clip in screen space, so nested clippers can only cut further.
 */
#include "engine/ui/Clipper.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(Clipper);

void Clipper::affect(Surroundings& around) const {
  around.clip = around.clip.intersection(around.toScreen.apply(area()));
}

} // namespace brixo
