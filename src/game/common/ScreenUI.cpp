/*
 * Registers the abstract screen type with the engine's content system.
 */
#include "game/common/ScreenUI.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(ScreenUI);

} // namespace brixo
