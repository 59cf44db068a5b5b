/*
 * Registers MainUI as a component; its one method sits in the class.
 */
#include "game/flow/MainUI.h"

#include "engine/content/Register.h"

namespace brixo {

REGISTER_COMPONENT(MainUI);

} // namespace brixo
