/*
 * Registers a button that remembers a press until read or released.
 */
#include "game/arena/screen/TouchButton.h"

#include "engine/content/Register.h"

namespace brixo::ZAV {

REGISTER_COMPONENT(TouchButton);

} // namespace brixo::ZAV
