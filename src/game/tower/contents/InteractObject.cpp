/*
 * Registers the base of room contents, whose behaviour derived classes supply.
 */
#include "game/tower/contents/InteractObject.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(InteractObject);

} // namespace brixo::Treasure
