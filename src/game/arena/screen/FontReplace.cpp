/*
 * Registers a component that carries one string and no behaviour.
 */
#include "game/arena/screen/FontReplace.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(FontReplace);

} // namespace brixo::ZAV
