/*
 * Registers the component, whose one override stands in the header.
 */
#include "engine/ui/Blocker.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(Blocker);

} // namespace brixo
