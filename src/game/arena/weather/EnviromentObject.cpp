/*
 * Registers the scenery component, whose only method is inline in its class.
 */
#include "game/arena/weather/EnviromentObject.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(EnviromentObject);

} // namespace brixo::ZAV
