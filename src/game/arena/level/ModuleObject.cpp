/*
 * Registers the module, whose parts and checks come from MapParts.
 */
#include "game/arena/level/ModuleObject.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(ModuleObject);

} // namespace brixo::ZAV
