/*
 * Registers the component that gives traps a common way to act.
 */
#include "game/tower/props/ObjAction.h"

#include "engine/content/Register.h"

namespace brixo::Treasure {

REGISTER_COMPONENT(ObjAction);

} // namespace brixo::Treasure
