/*
 * Registers the base type of the hazards, whose pure virtual Initialize is left to each kind.
 */
#include "game/arena/hazard/MapObject.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(MapObject);

} // namespace brixo::ZAV
